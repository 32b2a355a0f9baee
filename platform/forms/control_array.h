#pragma once
// Control arrays: controls sharing one name, indexed from 0, with gaps allowed.

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

// The elements of one control array by index.
template <class C>
class ControlArray {
 public:
  explicit ControlArray(std::string name = "") : name_(std::move(name)) {}

  // The element at `index`; a missing element is a fault of the program and stops it with a message.
  C* operator[](int index) const {
    auto found = elements_.find(index);
    if (found == elements_.end()) {
      std::fprintf(stderr, "Control array element %s(%d) doesn't exist\n", name_.c_str(), index);
      std::abort();
    }
    return found->second;
  }
  bool Exists(int index) const { return elements_.count(index) != 0; }  // whether the element exists
  int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }   // lowest index
  int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }  // highest index
  int Count() const { return static_cast<int>(elements_.size()); }  // number of elements
  const std::string& Name() const { return name_; }                  // the array's name
  auto begin() const { return elements_.begin(); }  // (index, element) pairs in index order
  auto end() const { return elements_.end(); }      // end of the pairs

  // Registers an element (done by Form::Add).
  void Put(int index, C* element) { elements_[index] = element; }
  // Names the array when its first element is added.
  void SetName(const std::string& name) {
    if (name_.empty()) name_ = name;
  }

 private:
  std::string name_;
  std::map<int, C*> elements_;
};
