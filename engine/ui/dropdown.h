#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"

class Text;

// Shows the chosen option in its caption; pressing it opens a list to choose from.
class Dropdown : public Pressable {
 public:
  void Declare(Fields& f) override;
  void Validate() const override;
  void OnDisable() override;

  void SetOptions(std::vector<std::string> options);
  int Value() const { return _value; }
  // Brought into range. Raises the event if that is a change.
  void SetValue(int value);
  // One for each option.
  const std::vector<Ref<Toggle>>& Items() const { return _items; }

  Event<int> onValueChanged;

 private:
  void OnPressed() override { _list->SetActive(!_list->IsActive()); }
  void Show();

  Ref<Text> _caption;
  // Inactive until it is opened.
  Ref<Object> _list;
  // An inactive toggle inside the list, with a Text below it. It is copied beside itself for each option.
  Ref<Toggle> _item;
  // Optional: closes the list.
  Ref<Button> _backdrop;

  std::vector<std::string> _options;
  std::vector<Ref<Toggle>> _items;
  int _value = 0;
};
