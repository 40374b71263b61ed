// kelvane-scan: runs the line scanner that a new user gets (the built-in detectors that are on by
// default, no custom rules) over UTF-8 text from standard input.
//
//   kelvane-scan            all input lines are one image; one JSON object per hit
//   kelvane-scan --each     every input line scanned on its own; one JSON object per input line
//   kelvane-scan --bench    median time of scanning a generated screen of about 100 lines

#include "detection/rules/SecretRule.h"
#include "detection/rules/SecretScanner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Runs one scanner, built from the built-in rules enabled by default, in one of three ways that
// main picks from the arguments. Two of them take their text from readLines and differ in what
// they hand to the scanner: the whole list in one call, or a fresh one-line list per call. The
// third makes its own text and never touches standard input. Results leave through writeLine as
// JSON assembled by hand, so text values go through jsonString first.
SecretScanner defaultScanner()
{
    QList<SecretRule> rules;
    for (const SecretRule& rule : SecretRule::builtIn()) {
        if (rule.enabledByDefault)
            rules.append(rule);
    }
    return SecretScanner(rules, {});
}

// The position in the returned list, from 0, is the line number the scans print. Input that cannot
// be opened gives the same empty list as input with no text.
QStringList readLines()
{
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(input.readAll());
    // The final newline ends the last line rather than starting another: "a\nb\n" gives two lines.
    // Just one is cut, so "a\n\n" still gives "a" and a blank line.
    if (text.endsWith(u'\n'))
        text.chop(1);
    // Splitting an empty string yields one empty element, which would count as a blank input line.
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

// QJsonDocument takes an array or object at the top level, not a bare string, so the text is
// wrapped in a one-element array and the two brackets are cut off again. Quotes, backslashes and
// control characters come out escaped.
QString jsonString(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

void writeLine(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

int scanAll(const SecretScanner& scanner)
{
    for (const LineHit& hit : scanner.scan(readLines())) {
        // A hit without a range prints null for both numbers, so the object has the same keys
        // either way.
        const QString start = hit.range ? QString::number(hit.range->location) : QStringLiteral("null");
        const QString length = hit.range ? QString::number(hit.range->length) : QStringLiteral("null");
        // All values go into a single arg() call, which replaces the placeholders in one pass.
        // With chained calls, a "%1" inside a title would be taken for a placeholder.
        writeLine(
            QStringLiteral("{\"line\": %1, \"start\": %2, \"length\": %3, \"ruleID\": %4, \"title\": %5, "
                           "\"category\": %6}")
                .arg(QString::number(hit.lineIndex), start, length, jsonString(hit.ruleID),
                     jsonString(hit.title), jsonString(rawValue(hit.category))));
    }
    return 0;
}

int scanEach(const SecretScanner& scanner)
{
    const QStringList lines = readLines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringList ids;
        for (const LineHit& hit : scanner.scan({lines[i]}))
            ids.append(jsonString(hit.ruleID));
        // Written even when nothing was found, with an empty list, so output line n belongs to
        // input line n. The IDs are filled in last, so no later arg() can alter them.
        writeLine(
            QStringLiteral("{\"line\": %1, \"ruleIDs\": [%2]}").arg(QString::number(i), ids.join(u", ")));
    }
    return 0;
}

// Token bodies are made here rather than written out, so this file holds no live-format token.
QString body(QRandomGenerator& random, int length, const char* alphabet = nullptr)
{
    const QByteArray chars =
        alphabet ? QByteArray(alphabet)
                 : QByteArrayLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString result;
    // bounded() excludes its upper limit, so the index stays inside the alphabet, which must not
    // be empty.
    for (int i = 0; i < length; ++i)
        result.append(QLatin1Char(chars[int(random.bounded(chars.size()))]));
    return result;
}

// About 100 lines of what a screenshot of a terminal or an editor holds: config, logs, code and a
// handful of secrets.
QStringList benchScreen()
{
    // The fixed seed gives the same screen on each run, so medians can be compared. The body calls
    // share this generator: adding one or changing a length alters the tokens drawn after it.
    QRandomGenerator random(20240611);
    const char* hex = "0123456789abcdef";
    QStringList secrets{
        QStringLiteral("OPENAI_API_KEY=") + "sk-" + "proj-" + body(random, 48),
        QStringLiteral("export GITHUB_TOKEN=") + "ghp" + "_" + body(random, 36),
        QStringLiteral("stripe.api_key = \"") + "sk_" + "live_" + body(random, 24) + "\"",
        QStringLiteral("aws_access_key_id = ") + "AK" + "IA" +
            body(random, 16, "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567"),
        QStringLiteral("aws_secret_access_key = ") + body(random, 40),
        QStringLiteral("DATABASE_URL=postgres://app:") + body(random, 12) + "@db.internal:5432/prod",
        QStringLiteral("Authorization: Bearer ") + "eyJ" + body(random, 20) + ".eyJ" + body(random, 40) +
            "." + body(random, 43),
        QStringLiteral("  \"private_key_id\": \"") + body(random, 40, hex) + "\",",
        QStringLiteral("SLACK_BOT_TOKEN=") + "xoxb" + "-" + body(random, 12, "0123456789") + "-" +
            body(random, 24),
        QStringLiteral("card on file: 4242 4242 4242 4242, ssn 123-45-6789"),
    };
    const QStringList filler{
        "2024-06-11T09:14:22.118Z INFO  http: GET /api/v1/orders?page=2 200 12ms",
        "2024-06-11T09:14:22.301Z WARN  cache miss for key user:4711:profile, refetching",
        "2024-06-11T09:14:23.007Z ERROR worker-3 job 88172 failed: connection reset by peer (10.0.4.17:6379)",
        "    at OrderService.fetch (src/services/order.ts:118:23)",
        "server:",
        "  port: 8080",
        "  host: 0.0.0.0",
        "  timeout_ms: 30000",
        "log_level = \"debug\"",
        "max_connections = 256",
        "def handle(request):",
        "    user = session.get(\"user\")",
        "    if not user: return redirect(\"/login?next=\" + request.path)",
        "$ kubectl get pods -n payments",
        "payments-api-7d9f8c6b5d-x2m4q   1/1     Running   0          3d4h",
        "payments-worker-5c7b9d8f6-kq8zt 1/1     Running   2          3d4h",
        "commit 4f2a9c1e8b7d6a5f4e3d2c1b0a9f8e7d6c5b4a39",
        "Author: Jane Doe <jane@example.com>",
        "Merge pull request #1432 from team/feature/retry-backoff",
        "  - Retry failed webhooks with exponential backoff (max 5 attempts)",
        "README.md | 12 ++++++------",
        "const total = items.reduce((sum, item) => sum + item.price * item.qty, 0);",
        "SELECT id, email, created_at FROM users WHERE created_at > now() - interval '7 days';",
        "# TODO: move the retry limit into the config file",
        "Résumé des modifications — version 2.4.1 publiée le 11 juin",
        "Установка завершена успешно, перезапустите службу",
    };
    QStringList lines;
    int s = 0;
    for (int i = 0; lines.size() < 100; ++i) {
        // Each pass adds one line, so i is also the line's index. The ten secrets land on 4, 13,
        // 22 and so on up to 85; at 94 they are used up and filler takes the slot.
        if (i % 9 == 4 && s < secrets.size())
            lines.append(secrets[s++]);
        else
            lines.append(filler[i % filler.size()]);
    }
    return lines;
}

int bench(const SecretScanner& scanner)
{
    const QStringList lines = benchScreen();
    qsizetype hits = 0;
    // Untimed scans first, so that first-use costs stay out of the samples.
    for (int i = 0; i < 20; ++i)
        hits = scanner.scan(lines).size();
    const int runs = 500;
    std::vector<double> micros;
    micros.reserve(runs);
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        const QList<LineHit> found = scanner.scan(lines);
        // Read before found is destroyed, so freeing the result is not timed.
        micros.push_back(double(timer.nsecsElapsed()) / 1000.0);
        hits = found.size();
    }
    std::sort(micros.begin(), micros.end());
    // The samples must be sorted by now. With 500 of them this is index 250, the upper of the two
    // middle values.
    const double median = micros[micros.size() / 2];
    writeLine(QStringLiteral("{\"lines\": %1, \"hits\": %2, \"runs\": %3, \"medianMicroseconds\": %4}")
                  .arg(lines.size())
                  .arg(hits)
                  .arg(runs)
                  .arg(median, 0, 'f', 1));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    const SecretScanner scanner = defaultScanner();
    // The whole argument list is compared, so "--each --bench" or an extra word matches no mode
    // and ends in the usage text with status 2.
    if (arguments.isEmpty())
        return scanAll(scanner);
    if (arguments == QStringList{"--each"})
        return scanEach(scanner);
    if (arguments == QStringList{"--bench"})
        return bench(scanner);
    std::fprintf(stderr, "usage: kelvane-scan [--each | --bench] < text\n");
    return 2;
}
