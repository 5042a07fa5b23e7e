/*
 * Compares the sizes an ELF file declares with its real length, without loading it.
 * sharedObjectComplete() checks the identification bytes and picks the 32-bit or 64-bit
 * structures; segmentsPresent() then walks the program headers. The first mismatch ends the check
 * with a reason.
 */
#include "platform/SharedObjectCheck.h"

#include <QFile>

#if defined(__ELF__)
#include <elf.h>
#include <cstring>
#endif

namespace platform {

#if defined(__ELF__)

namespace {

template <class Header, class Segment>
bool segmentsPresent(QFile &file, qint64 size, QString *why)
{
    Header header;
    // Back to the start, since the caller has already read the identification bytes.
    if (!file.seek(0) || file.read(reinterpret_cast<char *>(&header), sizeof header) != qint64(sizeof header)) {
        *why = QStringLiteral("no complete ELF header");
        return false;
    }
    // The loop below steps by sizeof(Segment), so the entry size must match. Ten headers of 56
    // bytes at offset 64 need a file of at least 624 bytes.
    if (header.e_phentsize != sizeof(Segment)
        || qint64(header.e_phoff) + qint64(header.e_phnum) * qint64(sizeof(Segment)) > size) {
        *why = QStringLiteral("program headers outside the file");
        return false;
    }
    for (int i = 0; i < header.e_phnum; ++i) {
        Segment segment;
        if (!file.seek(qint64(header.e_phoff) + i * qint64(sizeof(Segment)))
            || file.read(reinterpret_cast<char *>(&segment), sizeof segment) != qint64(sizeof segment)) {
            *why = QStringLiteral("program header %1 unreadable").arg(i);
            return false;
        }
        // Counts p_filesz, not p_memsz: the memory beyond it is zero-filled and takes no room in
        // the file. Offset 4096 with 8192 bytes ends at 12288, so a file of 12000 fails.
        if (segment.p_type == PT_LOAD && qint64(segment.p_offset) + qint64(segment.p_filesz) > size) {
            *why = QStringLiteral("segment %1 ends at %2, the file at %3")
                       .arg(i)
                       .arg(qint64(segment.p_offset) + qint64(segment.p_filesz))
                       .arg(size);
            return false;
        }
    }
    return true;
}

} // namespace

bool sharedObjectComplete(const QString &path, QString *why)
{
    QString reason;
    // Callers may pass null for why; the reason then goes to the local string.
    QString &out = why ? *why : reason;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out = file.errorString();
        return false;
    }
    const qint64 size = file.size();
    const QByteArray ident = file.read(EI_NIDENT);
    if (ident.size() != EI_NIDENT || std::memcmp(ident.constData(), ELFMAG, SELFMAG) != 0) {
        out = QStringLiteral("no ELF file");
        return false;
    }
    switch (ident[EI_CLASS]) {
    case ELFCLASS64:
        return segmentsPresent<Elf64_Ehdr, Elf64_Phdr>(file, size, &out);
    case ELFCLASS32:
        return segmentsPresent<Elf32_Ehdr, Elf32_Phdr>(file, size, &out);
    default:
        out = QStringLiteral("unknown ELF class");
        return false;
    }
}

#else

bool sharedObjectComplete(const QString &, QString *)
{
    return true;
}

#endif

} // namespace platform
