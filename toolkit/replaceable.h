#pragma once

namespace toolkit {

// A service of the system (sound, program start, ...) with its real
// implementation, for which a test can put its own in place.
template <typename Interface, typename Real>
class Replaceable
{
public:
    Interface &current() { return m_replacement ? *m_replacement : m_real; }
    // `replacement` is not owned; nullptr brings back the real implementation.
    void replace(Interface *replacement) { m_replacement = replacement; }

private:
    Real m_real;
    Interface *m_replacement = nullptr;
};

} // namespace toolkit
