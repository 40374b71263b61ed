#pragma once

// The one button with which every window copies an image. It runs the copy its owner hands it and
// confirms each click by turning its copy symbol into a checkmark for 1.6 s after the latest click.
// It knows nothing of images or the clipboard; owners add their own shortcut (Ctrl+C), and decide
// when there is nothing to copy (by disabling it).

#include "ui/shared/ProminentButton.h"

#include <QTimer>

#include <functional>

class SpringAnimation;

class CopyButton : public ProminentButton
{
    Q_OBJECT
    Q_PROPERTY(bool copied READ isCopied NOTIFY copiedChanged)

public:
    static constexpr int confirmationMilliseconds = 1600;

    // `title` is shown as given (owners pass a translated text); `help` is the tooltip; `prominent`
    // draws the button in the accent colour; `expands` lets it fill the width its container offers.
    CopyButton(const QString& title, const QString& help, bool prominent, bool expands,
               std::function<void()> action, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const { return m_title; }
    void setHelp(const QString& help);
    void setExpands(bool expands);
    bool expands() const { return m_expands; }
    void setAction(std::function<void()> action);
    // Shows only the icon; the title stays the accessible name and the tooltip explains the button.
    void setIconOnly(bool iconOnly);

    // Whether the checkmark is showing.
    bool isCopied() const { return m_copied; }

    // The colours of the two symbols as they are drawn now.
    QColor copySymbolColor() const;
    QColor checkmarkColor() const;

    // For tests: how long the checkmark stays after a click.
    void setConfirmationDuration(int milliseconds);

public Q_SLOTS:
    // What a click does: runs the action and shows the checkmark until 1.6 s after this click.
    void copy();

Q_SIGNALS:
    void copiedChanged(bool copied);

protected:
private:
    void setCopied(bool copied);
    void updateLabel();

    QString m_title;
    bool m_expands = false;
    bool m_iconOnly = false;
    std::function<void()> m_action;
    bool m_copied = false;
    QTimer m_reset;
    SpringAnimation* m_spring;
    // 0 shows the copy symbol, 1 the checkmark; the spring moves between them.
    double m_checkProgress = 0.0;

    friend class CopyButtonIconEngine;
};
