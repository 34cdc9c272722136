// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <vector>

// The "current instance" slot shared by the platform services: the most recently constructed
// object that is still alive. A plain previous-pointer chain dangles when objects die out of
// order (a test that drops the older of two instances first), so the live objects are kept in
// construction order and the slot is simply the newest of them. UI-thread only.
template<typename T> class CurrentInstance
{
public:
    void add(T *object) { m_live.push_back(object); }
    void remove(T *object) { std::erase(m_live, object); }
    T *current() const { return m_live.empty() ? nullptr : m_live.back(); }

private:
    std::vector<T *> m_live;
};
