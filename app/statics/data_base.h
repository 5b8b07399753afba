#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/facility.h"
#include "foundation/util/records.h"

namespace Velquin::Statics {

// Base of every table's rows. A row type lists its columns in a `ListFields` that calls this one.
struct Data {
  virtual ~Data() = default;

  void ListFields(auto&& field) {
    field("id", id);
    field("key", key);
  }
  // Once the row is filled.
  virtual void ParseJson() {}

  int id = 0;
  std::string key;
};

// The rows of every table, by row type. They last as long as the program, unless a later one takes their
// place.
class DataBase {
 public:
  enum class TYPE_BY { ID, KEY };

  // A JSON array: a header that has "id", "key" or both to say what the rows are found by, and then the rows.
  template <class T>
  static void Parse(std::string_view text) {
    Parse(typeid(T), text, [](const Util::Json& element) -> Row {
      auto row = std::make_shared<T>();
      Util::StringExtensions::DecodeTo(&element, *row);
      return row;
    });
  }

  // Null when there is none.
  template <class T>
  static T* Get(int id) {
    return static_cast<T*>(TableOf(typeid(T)).byId.Find(id));
  }
  template <class T>
  static T* Get(std::string_view key) {
    return static_cast<T*>(TableOf(typeid(T)).byKey.Find(key));
  }

  // Of the rows that are found by id.
  template <class T>
  static int GetCount() {
    return static_cast<int>(TableOf(typeid(T)).byId.order.size());
  }

  // All in the order in which they were first added.
  template <class T>
  static std::vector<int> GetIds() {
    return TableOf(typeid(T)).byId.order;
  }
  template <class T>
  static std::vector<std::string> GetKeys() {
    return TableOf(typeid(T)).byKey.order;
  }
  template <class T>
  static std::vector<T*> GetValues(TYPE_BY by) {
    const Table& table = TableOf(typeid(T));
    return by == TYPE_BY::ID ? table.byId.template Rows<T>() : table.byKey.template Rows<T>();
  }
  template <class T>
  static constexpr auto GetValuesToList = GetValues<T>;

  static bool Initialized() { return Store::Get().isInitialized; }
  static void SetInitialized() { Store::Get().isInitialized = true; }

 private:
  using Row = std::shared_ptr<Data>;

  template <class Key>
  struct Index {
    void Add(const Key& key, const Row& row) {
      if (rows.insert_or_assign(key, row).second) order.push_back(key);
    }
    Data* Find(const auto& key) const {
      const auto found = rows.find(key);
      return found == rows.end() ? nullptr : found->second.get();
    }
    template <class T>
    std::vector<T*> Rows() const {
      std::vector<T*> all;
      all.reserve(order.size());
      for (const Key& key : order) all.push_back(static_cast<T*>(Find(key)));
      return all;
    }

    std::map<Key, Row, std::less<>> rows;
    std::vector<Key> order;
  };

  struct Table {
    Index<int> byId;
    Index<std::string> byKey;
  };

 public:
  // What the application frame owns for it.
  class Store : public Facility<Store> {
    friend class DataBase;
    std::map<std::type_index, Table> tables;
    bool isInitialized = false;

   public:
    Store() = default;
  };

 private:
  static Table& TableOf(const std::type_info& type) { return Store::Get().tables[type]; }
  static void Parse(const std::type_info& type, std::string_view text, Row (*makeRow)(const Util::Json&));
};

}  // namespace Velquin::Statics
