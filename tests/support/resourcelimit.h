#pragma once

#include <sys/resource.h>

// Lowers one of the process's resource limits while it lives: a file size
// limit makes writes fail part way, as on a full disk.
class ResourceLimit
{
public:
    ResourceLimit(int resource, rlim_t value)
        : m_resource(resource)
    {
        getrlimit(m_resource, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = value;
        setrlimit(m_resource, &limit);
    }
    ~ResourceLimit() { setrlimit(m_resource, &m_old); }
    ResourceLimit(const ResourceLimit &) = delete;
    ResourceLimit &operator=(const ResourceLimit &) = delete;

private:
    int m_resource;
    rlimit m_old{};
};
