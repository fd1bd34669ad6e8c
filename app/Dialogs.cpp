#include "app/Dialogs.h"

#include "app/StringTable.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace
{
const QString kAppName = QStringLiteral("kalven");

QWidget* ActiveWindow()
{
    return QApplication::activeWindow();
}
} // namespace

void CWidgetDialogs::ShowError(int, const std::string& text)
{
    QMessageBox::critical(ActiveWindow(), kAppName, QString::fromStdString(text));
}

CDialogs::SaveAnswer CWidgetDialogs::AskSaveChanges(const QString& documentName)
{
    const auto answer =
        QMessageBox::question(ActiveWindow(), kAppName, LoadString(str::SaveChanges).arg(documentName),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        return SaveAnswer::Yes;
    if (answer == QMessageBox::No)
        return SaveAnswer::No;
    return SaveAnswer::Cancel;
}

QString CWidgetDialogs::AskOpenPath()
{
    return QFileDialog::getOpenFileName(ActiveWindow(), QString(), QString(), LoadString(str::FileFilter));
}

QString CWidgetDialogs::AskSavePath(const QString& suggestion)
{
    QFileDialog dialog(ActiveWindow(), QString(), suggestion, LoadString(str::FileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("kvd"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
