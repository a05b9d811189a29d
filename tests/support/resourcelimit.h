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

#include <csignal>

// A full disk while it lives: no file may grow beyond `bytes`, and a write
// past that fails (EFBIG) instead of ending the process with SIGXFSZ.
class FullDisk
{
public:
    explicit FullDisk(rlim_t bytes = 100)
        : m_oldHandler(std::signal(SIGXFSZ, SIG_IGN))
        , m_limit(RLIMIT_FSIZE, bytes)
    {
    }
    ~FullDisk() { std::signal(SIGXFSZ, m_oldHandler); }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    void (*m_oldHandler)(int);
    ResourceLimit m_limit;
};
