#pragma once

// Makes the secrets planted in the corpus: random bodies in each provider's public format, with
// the part that the matching detector is expected to cover marked.

#include <QList>
#include <QString>

#include <random>

struct PlantPart
{
    QString text;
    bool secret = false;
};

struct Plant
{
    QString detector;
    // Drawn one after the other; the parts marked secret are what must end up covered.
    QList<PlantPart> parts;
    // A key or label that fits the secret (STRIPE_SECRET_KEY, "Stripe key") when it is written as a
    // value; empty for plants that carry their own context (a header, a connection string).
    QString envName;
    QString label;

    QString text() const;
};

class SecretFactory
{
public:
    explicit SecretFactory(unsigned seed) : m_random(seed) {}

    // Every detector that is on by default, in catalogue order.
    static QStringList detectors();
    // A plant for `detector`. Token detectors give the bare token with envName and label set.
    Plant make(const QString& detector);
    // The lines of a private-key block (every line is secret).
    QStringList privateKeyBlock();

    int number(int low, int high);
    QString pick(const QStringList& items);
    QString chars(const QString& alphabet, int count);

    static const QString alnum;
    static const QString hex;
    static const QString urlSafe;
    static const QString base64;

private:
    QString cardNumber();
    std::mt19937 m_random;
};
