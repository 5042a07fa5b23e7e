#pragma once

#include <QByteArrayView>
#include <QFont>

class QTextDocument;

// Reads the small subset of the Rich Text Format that Tavok's text files use into a
// QTextDocument (the subset is described in docs/rich-text-subset.md).
// Returns false, leaving the document as it was, when the bytes are no rich text (they must
// start with "{\rtf"); otherwise the document is replaced by what the bytes hold, up to where
// they end, even when they end early.
bool readRichText(QByteArrayView bytes, QTextDocument &document);

// Reads the file at `path`; false (document untouched) when it is missing, unreadable or no
// rich text.
bool readRichTextFile(const QString &path, QTextDocument &document);
