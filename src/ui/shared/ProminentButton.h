#pragma once

// A push button that can be drawn as the main action of its place: filled with the accent colour,
// its text and symbol in the colour that reads on the accent. Every window draws its main actions
// with this one look (the panel's copy and Black Out buttons, the Journal's Black Out All).

#include <QPushButton>

class ProminentButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ProminentButton(QWidget* parent = nullptr);
    explicit ProminentButton(const QString& text, QWidget* parent = nullptr);

    void setProminent(bool prominent);
    bool isProminent() const { return m_prominent; }

    // The palette the button is drawn with: its own, or the accent fill while prominent.
    QPalette drawingPalette() const;
    // The accent fill's palette made from `palette`.
    static QPalette prominentPalette(const QPalette& palette);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool m_prominent = false;
};
