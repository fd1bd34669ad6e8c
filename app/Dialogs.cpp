#include "app/Dialogs.h"

#include "app/StringTable.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace
{
const QString kAppName = QStringLiteral("kalven");
} // namespace

void CWidgetDialogs::ShowError(int, const std::string& text)
{
    QMessageBox::critical(m_parent, kAppName, QString::fromStdString(text));
}

CDialogs::SaveAnswer CWidgetDialogs::AskSaveChanges(const QString& documentName)
{
    const auto answer =
        QMessageBox::question(m_parent, kAppName, LoadString(str::SaveChanges).arg(documentName),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        return SaveAnswer::Yes;
    if (answer == QMessageBox::No)
        return SaveAnswer::No;
    return SaveAnswer::Cancel;
}

QString CWidgetDialogs::AskOpenPath()
{
    return QFileDialog::getOpenFileName(m_parent, QString(), QString(), LoadString(str::FileFilter));
}

QString CWidgetDialogs::AskSavePath(const QString& suggestion)
{
    QFileDialog dialog(m_parent, QString(), suggestion, LoadString(str::FileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("kvd"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
