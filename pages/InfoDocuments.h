#pragma once

#include <QByteArray>
#include <QString>

// The two long texts of the program, as RTF documents in Windows-1252 like
// the labels: the terms of use that the user accepts at every start, and the
// preface with operating hints of the about box.
QByteArray UsageTermsDocument();
// contactAddress: where suggestions are to be sent by e-mail.
QByteArray PrefaceDocument(const QString& contactAddress);
