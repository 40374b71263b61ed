#include "ui/shared/FileManagerFailure.h"

#include "engine/ShieldEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace FileManagerFailure {

QMessageBox* show(ShieldEngine& engine, const QString& path, QWidget* parent)
{
    auto* box = new QMessageBox(
        QMessageBox::Warning, QStringLiteral("Kelvane"),
        QCoreApplication::translate("FileManagerFailure", "Nothing could show this in a file manager"),
        QMessageBox::NoButton, parent);
    const QString shown = QDir::toNativeSeparators(path);
    box->setInformativeText(
        QCoreApplication::translate("FileManagerFailure",
                                    "No file manager answered and no program opens folders. "
                                    "It is here:\n%1")
            .arg(shown));
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPushButton* copy = box->addButton(QCoreApplication::translate("FileManagerFailure", "Copy Path"),
                                       QMessageBox::ActionRole);
    copy->setAccessibleName(copy->text());
    QPushButton* ok = box->addButton(QMessageBox::Ok);
    ok->setAccessibleName(ok->text());
    box->setDefaultButton(copy);
    box->setAccessibleName(box->text());
    box->setAccessibleDescription(box->informativeText());
    QObject::connect(copy, &QPushButton::clicked, box, [engine = QPointer<ShieldEngine>(&engine), shown] {
        if (engine)
            engine->copyText(shown);
    });
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(parent ? Qt::WindowModal : Qt::NonModal);
    box->show();
    return box;
}

} // namespace FileManagerFailure
