#pragma once

#include <QByteArray>
#include <QString>

namespace toolkit {

// What reading one of the programs' files gave.
struct FileRead {
    enum class Status {
        Read,       // `bytes` holds the whole file
        Missing,    // there is no file of that name
        Folder,     // the name is a folder's
        NotRegular, // a pipe, a device or a socket
        TooLarge,   // more than the reader takes
        Unreadable, // the system refused to open or read it
    };
    Status status = Status::Missing;
    QByteArray bytes;
};

// Reads the file `path` whole, if it is a regular file of at most `maxSize`
// bytes. Every file the programs read goes through here: a pipe would keep
// the program waiting in open() for ever and a device could feed it without
// end. The file is opened without waiting and then asked what it is, so a
// file swapped for a pipe after a look at its name is refused as well.
FileRead readRegularFile(const QString &path, qint64 maxSize);

} // namespace toolkit
