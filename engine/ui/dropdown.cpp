/*
 * Keeps a row of toggles in step with a list of options. Both setters go through Show, which
 * clamps the value and then rewrites the caption and the rows. Rows are added as needed and hidden
 * when spare, not destroyed.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/scene.h"
#include "engine/ui/text.h"

void Dropdown::Declare(Fields& f) {
  Pressable::Declare(f);
  f("caption", _caption);
  f("list", _list);
  f("item", _item);
  f("backdrop", _backdrop);
}

void Dropdown::Validate() const {
  Require(_caption && _list && _item && _item->Owner().FindBelow<Text>(),
          "needs a caption, a list, and an item with a Text");
}

void Dropdown::OnDisable() {
  Pressable::OnDisable();
  _list->SetActive(false);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  _options = std::move(options);
  if (_backdrop && _items.empty()) _backdrop->onClick.Subscribe(this, [this] { _list->SetActive(false); });
  while (_items.size() < _options.size()) {
    Toggle& item = *Scene::Get().Instantiate(_item->Owner(), _item->Owner().Parent()).Find<Toggle>();
    item.onValueChanged.Subscribe(this, [this, index = static_cast<int>(_items.size())](bool) {
      _list->SetActive(false);
      // Pressing the chosen row turns its toggle off; Show, reached from here, turns it on again
      // without an event.
      SetValue(index);
    });
    _items.emplace_back(&item);
  }
  Show();
}

void Dropdown::SetValue(int value) {
  const int before = std::exchange(_value, value);
  Show();
  // Compared after clamping: with three options and 2 chosen, asking for 9 raises nothing.
  if (_value != before) onValueChanged.Raise(_value);
}

void Dropdown::Show() {
  const int count = static_cast<int>(_options.size());
  // The lower bound comes last, so having no options gives 0, not -1.
  _value = glm::max(glm::min(_value, count - 1), 0);
  _caption->SetText(count > 0 ? _options[_value] : "");
  for (int i = 0; i < std::ssize(_items); ++i) {
    _items[i]->Owner().SetActive(i < count);
    _items[i]->SetIsOnWithoutNotify(i == _value);
    if (i < count) _items[i]->Owner().FindBelow<Text>()->SetText(_options[i]);
  }
}
