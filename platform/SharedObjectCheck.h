#pragma once

#include <QString>

namespace platform {

// Whether the library file at path holds every part the system's loader will map. A file cut
// short (a broken copy, a full disk while installing) would otherwise be mapped past its end,
// and the program killed by the first touch of the missing part. Where libraries are not ELF
// files, nothing is checked (true). On false, why says what is missing.
bool sharedObjectComplete(const QString &path, QString *why);

} // namespace platform
