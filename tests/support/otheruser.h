#pragma once

#include <unistd.h>

// While it lives, files are opened as an ordinary user: the tests run as root
// on the build machines, and root may write into any folder. Run as an
// ordinary user already, it changes nothing.
class AsOrdinaryUser
{
public:
    AsOrdinaryUser()
        : m_wasRoot(::geteuid() == 0)
    {
        if (m_wasRoot)
            m_switched = ::seteuid(kNobody) == 0;
    }
    ~AsOrdinaryUser()
    {
        if (m_switched)
            (void)::seteuid(0);
    }
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;

    // Whether files are now opened with an ordinary user's rights.
    bool active() const { return !m_wasRoot || m_switched; }

private:
    static constexpr uid_t kNobody = 65534;
    bool m_wasRoot;
    bool m_switched = false;
};
