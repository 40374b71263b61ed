/*
 * Builds a file dialog for each call, shows it without blocking, and hands the picked paths to the
 * callback as local-file URLs. open() returns while the dialog is still up, so the callback must
 * not rely on the caller's local variables being alive.
 */
#include "ui/journal/JournalImportPanel.h"

#include "engine/ShieldEngine.h"

#include <QFileDialog>

void JournalImportPanel::open(QWidget* parent, Choice choice, Chosen chosen)
{
    auto* dialog = new QFileDialog(parent);
    // Nobody keeps the pointer, so the dialog deletes itself on closing, and the connection
    // holding the callback goes with it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (choice == Choice::folder) {
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog->setFileMode(QFileDialog::ExistingFiles);
        dialog->setMimeTypeFilters(ShieldEngine::supportedImageTypes());
    }
    dialog->setLabelText(QFileDialog::Accept, tr("Redact"));
    dialog->setWindowTitle(tr("Choose images or folders to redact. The originals won't be changed."));
    // filesSelected, not urlsSelected: Qt's own dialog (where the desktop offers none) reports its
    // choice only through the former.
    QObject::connect(dialog, &QFileDialog::filesSelected, dialog,
                     [chosen = std::move(chosen)](const QStringList& paths) {
                         QList<QUrl> urls;
                         for (const QString& path : paths)
                             urls.append(QUrl::fromLocalFile(path));
                         chosen(urls);
                     });
    dialog->open();
}
