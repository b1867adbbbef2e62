#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace OrvikSignals::detail {

// A list that walks can pin. A change while some walk holds the list copies it first, so the
// walk keeps its snapshot; a list that nobody changes is never copied. Main thread only.
template <class T>
class CowList {
    struct Buffer {
        int refs = 1;
        std::vector<T> items;
    };

    static void Release(Buffer* buffer) {
        if (buffer && --buffer->refs == 0) delete buffer;
    }

public:
    // The items as they were when pinned, whatever happens to the list or its owner meanwhile.
    class Pin {
    public:
        explicit Pin(Buffer* buffer) : _buffer(buffer) {
            if (_buffer) ++_buffer->refs;
        }
        ~Pin() { Release(_buffer); }
        Pin(const Pin&) = delete;
        Pin& operator=(const Pin&) = delete;

        const T* begin() const { return _buffer ? _buffer->items.data() : nullptr; }
        const T* end() const { return _buffer ? _buffer->items.data() + _buffer->items.size() : nullptr; }

    private:
        Buffer* _buffer;
    };

    CowList() = default;
    ~CowList() { Release(_buffer); }
    CowList(const CowList&) = delete;
    CowList& operator=(const CowList&) = delete;

    bool empty() const { return !_buffer || _buffer->items.empty(); }
    std::size_t size() const { return _buffer ? _buffer->items.size() : 0; }
    const T* begin() const { return _buffer ? _buffer->items.data() : nullptr; }
    const T* end() const { return _buffer ? _buffer->items.data() + _buffer->items.size() : nullptr; }

    Pin PinItems() const { return Pin(_buffer); }

    // The items to change in place; copied first when a walk still holds them.
    std::vector<T>& Edit() {
        if (!_buffer) {
            _buffer = new Buffer;
        } else if (_buffer->refs > 1) {
            Buffer* copy = new Buffer{1, _buffer->items};
            Release(std::exchange(_buffer, copy));
        }
        return _buffer->items;
    }

    void Clear() {
        if (_buffer && _buffer->refs > 1) {
            Release(std::exchange(_buffer, nullptr));
        } else if (_buffer) {
            // Items die after the list is empty, so whatever their destruction calls sees a sane list.
            std::vector<T> dying;
            dying.swap(_buffer->items);
        }
    }

    // Removes the items for which `remove` holds, keeping the order of the rest; `remove` may
    // act on each item it takes. Items die one by one with the list consistent around them.
    template <class Pred>
    void RemoveIf(Pred remove) {
        if (empty()) return;
        std::vector<T>& items = Edit();
        std::size_t kept = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!remove(items[i])) {
                if (kept != i) std::swap(items[kept], items[i]);
                ++kept;
            }
        }
        while (items.size() > kept) {
            T dying = std::move(items.back());
            items.pop_back();
        }
    }

private:
    Buffer* _buffer = nullptr;
};

}  // namespace OrvikSignals::detail
