#pragma once

#include <QByteArrayView>

class QTextDocument;

// Reads the RTF subset of the program's labels and long texts into a text
// document: the header \rtf1\ansi\deffN, a font table, \fN, \fsN, \ql, \qc,
// \b, \i, \sub, \super, \nosupersub, \plain, \line, \par, groups, \'hh and
// the escaped characters \\, \{ and \}. Other control words are skipped, and
// so are the font table and \* destinations, so no RTF syntax reaches the
// text. The input is Windows-1252; text in a font that the font table marks
// as Symbol (\ftech, \fcharset2 or the name "Symbol") is read in the Symbol
// font's encoding instead. Missing closing braces are tolerated, as some
// stored labels lack their last one.
void ReadRtf(QByteArrayView rtf, QTextDocument& document);
