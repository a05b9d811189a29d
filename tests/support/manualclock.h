#pragma once

#include <QtGlobal>

// Replaces the tick count for as long as it lives; the test moves time on.
class ManualClock
{
public:
    explicit ManualClock(quint32 now = 1000);
    ~ManualClock();
    ManualClock(const ManualClock &) = delete;
    ManualClock &operator=(const ManualClock &) = delete;

    quint32 now() const { return m_now; }
    void set(quint32 now) { m_now = now; }
    void advance(quint32 milliseconds) { m_now += milliseconds; }

private:
    quint32 m_now;
};
