#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace toolkit {

// Starting another program and learning when it has ended, behind a small
// interface that tests replace.
class ProgramStart
{
public:
    // Called once, from the event loop: `ran` is true when the program ran and
    // has ended, false when it could not be started at all.
    using Ended = std::function<void(bool ran)>;

    virtual ~ProgramStart() = default;

    // Starts the program at the full path `program` (never searched for on the
    // PATH) with `arguments`, and returns at once.
    virtual void start(const QString &program, const QStringList &arguments, Ended ended) = 0;

    // Starts the program at the full path `program` with `arguments` on its
    // own: it belongs to the user and runs on when this program ends. The
    // folder `leftovers`, which holds what the program reads while it runs,
    // is removed once it has ended. Returns false when it could not be started.
    virtual bool startOnItsOwn(const QString &program, const QStringList &arguments, const QString &leftovers) = 0;
};

// The program start in use: the real one unless a test has put its own in place.
ProgramStart &programStart();
// Puts `replacement` in place (not owned); nullptr brings back the real one.
void setProgramStart(ProgramStart *replacement);

} // namespace toolkit
