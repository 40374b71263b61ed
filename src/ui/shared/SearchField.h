#pragma once

// A search field bound to a text that its owner keeps: every edit in the field is reported at once,
// and the owner's text is written back into the field only when the two differ, so an edit coming
// back from the owner leaves the cursor and the undo history alone, while clearing from code
// reaches the field. The prompt shows while the field is empty and names it for screen readers.

#include <QLineEdit>
#include <QString>

class SearchField : public QLineEdit
{
    Q_OBJECT

public:
    explicit SearchField(const QString& prompt, QWidget* parent = nullptr);

    // The owner's text: written into the field only when it differs from what the field holds.
    void setSearchText(const QString& text);
    QString searchText() const { return text(); }

    void setPrompt(const QString& prompt);
    QString prompt() const { return placeholderText(); }

Q_SIGNALS:
    // Every edit made in the field, the clear button's included; never a change made from code.
    void searchTextEdited(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};
