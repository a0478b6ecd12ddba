/*
 * Keeps CString items in a std::vector behind an int-indexed interface. GetAt, ElementAt,
 * operator[] and SetAt all go through vector::at, so an index outside 0 to GetSize()-1 throws
 * std::out_of_range instead of reading past the end.
 */
#pragma once
// A growable array of strings in the class library's shape.
#include <vector>

#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CStringArray {
public:
  int GetSize() const { return static_cast<int>(m_items.size()); }
  int GetCount() const { return GetSize(); }
  BOOL IsEmpty() const { return m_items.empty(); }
  int Add(const CString& item) {
    m_items.push_back(item);
    // The index of the item just appended: 0 for the first.
    return GetSize() - 1;
  }
  const CString& GetAt(int index) const { return m_items.at(static_cast<size_t>(index)); }
  CString& ElementAt(int index) { return m_items.at(static_cast<size_t>(index)); }
  const CString& operator[](int index) const { return GetAt(index); }
  CString& operator[](int index) { return ElementAt(index); }
  void SetAt(int index, const CString& item) { ElementAt(index) = item; }
  void RemoveAll() { m_items.clear(); }
  void Copy(const CStringArray& other) { m_items = other.m_items; }

  auto begin() const { return m_items.begin(); }
  auto end() const { return m_items.end(); }

private:
  std::vector<CString> m_items;
};
