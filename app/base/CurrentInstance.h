// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <vector>

// The one "current instance" slot behind every X::instance, X::Instance and X::instance(): the
// most recently constructed object of its kind that is still alive. An object adds itself in its
// constructor and removes itself in its destructor; the live ones are kept in construction order,
// so when objects die out of order (a test dropping the older of two first, a scene torn down
// while the next one is already built) the slot falls back to the newest survivor instead of
// dangling or going empty. A plain pointer, or a chain of previous pointers, does neither.
//
// As a public static member it reads like the pointer it stands for (X::instance->f(),
// if (!X::instance), X::instance == this), but cannot be assigned: only add() and remove() change
// it, so no fixture has to reset it by hand. UI-thread only.
template<typename T> class CurrentInstance
{
public:
    constexpr CurrentInstance() = default;
    CurrentInstance(const CurrentInstance &) = delete;
    CurrentInstance &operator=(const CurrentInstance &) = delete;

    void add(T *object) { m_live.push_back(object); }
    // True when `object` was the current instance (the slot now names the one before it).
    bool remove(T *object)
    {
        const bool wasCurrent = current() == object;
        std::erase(m_live, object);
        return wasCurrent;
    }
    T *current() const { return m_live.empty() ? nullptr : m_live.back(); }

    operator T *() const { return current(); }
    T *operator->() const { return current(); }

private:
    std::vector<T *> m_live;
};
