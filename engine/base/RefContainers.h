#pragma once

#include "engine/base/Ref.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace engine {

// A vector that holds one reference to each element it contains.
template <typename T, typename Allocator = std::allocator<T*>>
class RefVector {
public:
    RefVector() = default;
    RefVector(const RefVector& other) : items_(other.items_) { retainAll(); }
    RefVector& operator=(const RefVector& other) {
        if (this != &other) {
            RefVector copy(other);
            swap(copy);
        }
        return *this;
    }
    RefVector(RefVector&& other) noexcept : items_(std::move(other.items_)) { other.items_.clear(); }
    RefVector& operator=(RefVector&& other) noexcept {
        if (this != &other) {
            clear();
            items_.swap(other.items_);
        }
        return *this;
    }
    ~RefVector() { clear(); }

    void pushBack(T* item) {
        item->retain();
        items_.push_back(item);
    }
    void insert(size_t index, T* item) {
        item->retain();
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item);
    }
    void erase(size_t index) {
        T* item = items_[index];
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        item->release();
    }
    void eraseObject(T* item) {
        auto found = std::find(items_.begin(), items_.end(), item);
        if (found != items_.end()) {
            items_.erase(found);
            item->release();
        }
    }
    void clear() {
        std::vector<T*, Allocator> old;
        old.swap(items_);
        for (T* item : old) {
            item->release();
        }
    }
    void reserve(size_t count) { items_.reserve(count); }
    bool contains(const T* item) const { return std::find(items_.begin(), items_.end(), item) != items_.end(); }
    T* at(size_t index) const { return items_.at(index); }
    T* operator[](size_t index) const { return items_[index]; }
    T* front() const { return items_.front(); }
    T* back() const { return items_.back(); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void swap(RefVector& other) noexcept { items_.swap(other.items_); }
    // Exchanges two places; the references stay as they are.
    void swapItems(size_t first, size_t second) { std::swap(items_.at(first), items_.at(second)); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    const std::vector<T*, Allocator>& items() const { return items_; }

private:
    void retainAll() {
        for (T* item : items_) {
            item->retain();
        }
    }
    std::vector<T*, Allocator> items_;
};

// An ordered map from key to object that holds one reference to each value.
template <typename K, typename T>
class RefMap {
public:
    RefMap() = default;
    RefMap(const RefMap&) = delete;
    RefMap& operator=(const RefMap&) = delete;
    ~RefMap() { clear(); }

    // Replaces and releases an older value under the same key.
    void insert(const K& key, T* value) {
        value->retain();
        auto [position, inserted] = items_.emplace(key, value);
        if (!inserted) {
            T* old = position->second;
            position->second = value;
            old->release();
        }
    }
    // Null when the key is absent.
    T* at(const K& key) const {
        auto found = items_.find(key);
        return found == items_.end() ? nullptr : found->second;
    }
    bool contains(const K& key) const { return items_.count(key) != 0; }
    void erase(const K& key) {
        auto found = items_.find(key);
        if (found != items_.end()) {
            T* old = found->second;
            items_.erase(found);
            old->release();
        }
    }
    void clear() {
        std::map<K, T*> old;
        old.swap(items_);
        for (auto& entry : old) {
            entry.second->release();
        }
    }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::map<K, T*> items_;
};

}  // namespace engine
