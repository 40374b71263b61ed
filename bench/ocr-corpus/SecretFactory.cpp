#include "SecretFactory.h"

#include <QRegularExpression>

const QString SecretFactory::alnum =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
const QString SecretFactory::hex = QStringLiteral("0123456789abcdef");
const QString SecretFactory::urlSafe = alnum + QStringLiteral("_-");
const QString SecretFactory::base64 = alnum + QStringLiteral("+/");

QString Plant::text() const
{
    QString all;
    for (const PlantPart& part : parts)
        all += part.text;
    return all;
}

QStringList SecretFactory::detectors()
{
    return {"ai.anthropic",
            "ai.openrouter",
            "ai.openai",
            "ai.google",
            "ai.huggingface",
            "ai.groq",
            "ai.replicate",
            "ai.xai",
            "pay.stripe",
            "pay.stripe.webhook",
            "cloud.aws.id",
            "cloud.aws.secret",
            "cloud.gcp.serviceaccount",
            "cloud.azure",
            "cloud.vercel",
            "scm.github",
            "scm.gitlab",
            "scm.npm",
            "msg.slack",
            "msg.discord",
            "msg.telegram",
            "msg.sendgrid",
            "msg.twilio",
            "db.url",
            "tok.privatekey",
            "tok.jwt",
            "tok.bearer",
            "tok.otpauth",
            "gen.env",
            "gen.password",
            "pii.card",
            "pii.ssn",
            "pii.iban",
            "pii.ipv4"};
}

int SecretFactory::number(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

QString SecretFactory::pick(const QStringList& items)
{
    return items.at(number(0, int(items.size()) - 1));
}

QString SecretFactory::chars(const QString& alphabet, int count)
{
    QString out;
    for (int i = 0; i < count; ++i)
        out += alphabet.at(number(0, int(alphabet.size()) - 1));
    return out;
}

QString SecretFactory::cardNumber()
{
    // A Visa, Mastercard or Amex number that passes the Luhn check, in its usual groups.
    const int kind = number(0, 2);
    QString digits = kind == 0   ? QString("4")
                     : kind == 1 ? "5" + QString::number(number(1, 5))
                                 : "3" + pick({"4", "7"});
    const int length = kind == 2 ? 15 : 16;
    while (digits.size() < length - 1)
        digits += QString::number(number(0, 9));
    int sum = 0;
    for (int i = 0; i < digits.size(); ++i) {
        int d = digits.at(digits.size() - 1 - i).digitValue();
        if (i % 2 == 0) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
    }
    digits += QString::number((10 - sum % 10) % 10);
    const QString separator = pick({" ", " ", "-", ""});
    QList<int> groups = kind == 2 ? QList<int>{4, 6, 5} : QList<int>{4, 4, 4, 4};
    QString out;
    int at = 0;
    for (int g : groups) {
        if (!out.isEmpty())
            out += separator;
        out += digits.mid(at, g);
        at += g;
    }
    return out;
}

QStringList SecretFactory::privateKeyBlock()
{
    const QString type = pick({"RSA PRIVATE KEY", "PRIVATE KEY", "OPENSSH PRIVATE KEY", "EC PRIVATE KEY"});
    QStringList lines{"-----BEGIN " + type + "-----"};
    const int count = number(3, 9);
    for (int i = 0; i < count; ++i)
        lines << chars(base64, i + 1 == count ? number(20, 60) : 64);
    lines << "-----END " + type + "-----";
    return lines;
}

Plant SecretFactory::make(const QString& detector)
{
    auto token = [&](QString text, QString envName, QString label) {
        return Plant{detector, {{text, true}}, envName, label};
    };
    auto context = [&](QList<PlantPart> parts) { return Plant{detector, parts, {}, {}}; };

    if (detector == "ai.anthropic")
        return token("sk-ant-api03-" + chars(urlSafe, number(40, 93)) + "AA", "ANTHROPIC_API_KEY",
                     "Anthropic key");
    if (detector == "ai.openrouter")
        return token("sk-or-v1-" + chars(hex, 64), "OPENROUTER_API_KEY", "OpenRouter key");
    if (detector == "ai.openai")
        return token(pick({"sk-proj-", "sk-svcacct-", "sk-"}) + chars(urlSafe, number(40, 80)),
                     "OPENAI_API_KEY", "OpenAI key");
    if (detector == "ai.google")
        return token("AIza" + chars(urlSafe, 35), "GEMINI_API_KEY", "Gemini API key");
    if (detector == "ai.huggingface")
        return token("hf_" + chars(alnum, 34), "HF_TOKEN", "Access token");
    if (detector == "ai.groq")
        return token("gsk_" + chars(alnum, 52), "GROQ_API_KEY", "Groq key");
    if (detector == "ai.replicate")
        return token("r8_" + chars(alnum, 37), "REPLICATE_API_TOKEN", "Replicate token");
    if (detector == "ai.xai")
        return token("xai-" + chars(alnum, 80), "XAI_API_KEY", "xAI key");
    if (detector == "pay.stripe")
        return token(pick({"sk_live_", "sk_test_", "rk_live_"}) + chars(alnum, number(24, 60)),
                     "STRIPE_SECRET_KEY", "Secret key");
    if (detector == "pay.stripe.webhook")
        return token("whsec_" + chars(alnum, 32), "STRIPE_WEBHOOK_SECRET", "Signing secret");
    if (detector == "cloud.aws.id")
        return token(pick({"AKIA", "ASIA"}) + chars("ABCDEFGHIJKLMNOPQRSTUVWXYZ234567", 16),
                     "AWS_ACCESS_KEY_ID", "Access key ID");
    if (detector == "cloud.aws.secret")
        return context(
            {{pick({"aws_secret_access_key = ", "AWS_SECRET_ACCESS_KEY=", "aws_secret_access_key: "}), false},
             {chars(base64, 40), true}});
    if (detector == "cloud.gcp.serviceaccount")
        return context({{"\"private_key_id\": \"", false}, {chars(hex, 40), true}, {"\",", false}});
    if (detector == "cloud.azure")
        return context(
            {{"AccountName=" + pick({"prodstore", "billingdata", "assets"}) + ";AccountKey=", false},
             {chars(base64, 86) + "==", true},
             {";EndpointSuffix=core.windows.net", false}});
    if (detector == "cloud.vercel")
        return token("sbp_" + chars(hex, 40), "SUPABASE_ACCESS_TOKEN", "Access token");
    if (detector == "scm.github") {
        if (number(0, 3) == 0)
            return token("github_pat_" + chars(alnum, 22) + "_" + chars(alnum, 59), "GITHUB_TOKEN", "Token");
        return token(pick({"ghp_", "gho_", "ghs_", "ghu_"}) + chars(alnum, 36), "GITHUB_TOKEN",
                     "Personal access token");
    }
    if (detector == "scm.gitlab")
        return token("glpat-" + chars(urlSafe, 20), "GITLAB_TOKEN", "Personal access token");
    if (detector == "scm.npm")
        return token("npm_" + chars(alnum, 36), "NPM_TOKEN", "Access token");
    if (detector == "msg.slack") {
        if (number(0, 1) == 0)
            return token(pick({"xoxb-", "xoxp-"}) + QString::number(number(100000000, 999999999)) + "-" +
                             QString::number(number(100000000, 999999999)) + "-" + chars(alnum, 24),
                         "SLACK_BOT_TOKEN", "Bot token");
        return token("https://hooks.slack.com/services/T" + chars("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 8) +
                         "/B" + chars("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 10) + "/" + chars(alnum, 24),
                     "SLACK_WEBHOOK_URL", "Webhook URL");
    }
    if (detector == "msg.discord") {
        if (number(0, 1) == 0)
            return token(pick({"M", "N"}) + chars(alnum, 25) + "." + chars(urlSafe, 6) + "." +
                             chars(urlSafe, 38),
                         "DISCORD_BOT_TOKEN", "Bot token");
        return token("https://discord.com/api/webhooks/" + QString::number(number(100000000, 999999999)) +
                         QString::number(number(100000000, 999999999)) + "/" + chars(urlSafe, 68),
                     "DISCORD_WEBHOOK", "Webhook URL");
    }
    if (detector == "msg.telegram")
        return token(QString::number(number(100000000, 999999999)) + ":AA" + chars(urlSafe, 33),
                     "TELEGRAM_BOT_TOKEN", "Bot token");
    if (detector == "msg.sendgrid")
        return token("SG." + chars(urlSafe, 22) + "." + chars(urlSafe, 43), "SENDGRID_API_KEY", "API key");
    if (detector == "msg.twilio")
        return token("SK" + chars(hex, 32), "TWILIO_API_KEY", "API key SID");
    if (detector == "db.url") {
        const QString user = pick({"app", "admin", "billing", "postgres", "svc_orders"});
        const QString password = chars(alnum, number(10, 20));
        switch (number(0, 5)) {
        case 0:
            return token("postgres://" + user + ":" + password + "@" +
                             pick({"db.internal", "pg-main", "localhost"}) + ":5432/" +
                             pick({"app", "orders", "billing"}),
                         "DATABASE_URL", "Connection string");
        case 1:
            return token("mysql://" + user + ":" + password + "@mysql.prod.lan:3306/shop", "DATABASE_URL",
                         "Connection string");
        case 2:
            return token("mongodb+srv://" + user + ":" + password + "@cluster0." +
                             chars("abcdefghijklmnopqrstuvwxyz0123456789", 5) + ".mongodb.net/test",
                         "MONGO_URI", "Connection string");
        case 3:
            return token("redis://:" + password + "@cache.internal:6379/0", "REDIS_URL", "Redis URL");
        case 4:
            return context({{"jdbc:postgresql://db.internal:5432/app?user=" + user + "&password=", false},
                            {password, true}});
        default:
            return context(
                {{"Server=tcp:sql.internal,1433;Database=shop;User Id=" + user + ";Password=", false},
                 {password, true},
                 {";Encrypt=true;", false}});
        }
    }
    if (detector == "tok.jwt")
        return token("eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJ" + chars(urlSafe, number(30, 60)) + "." +
                         chars(urlSafe, 43),
                     "SESSION_JWT", "Session token");
    if (detector == "tok.bearer") {
        if (number(0, 2) == 0)
            return context({{"x-api-key: ", false}, {chars(urlSafe, 32), true}});
        return context({{"Authorization: Bearer ", false}, {chars(urlSafe, number(24, 48)), true}});
    }
    if (detector == "tok.otpauth")
        return token("otpauth://totp/" + pick({"GitHub", "Acme", "AWS"}) + ":" +
                         pick({"alice", "deploy", "ops"}) +
                         "?secret=" + chars("ABCDEFGHIJKLMNOPQRSTUVWXYZ234567", 32) +
                         "&issuer=" + pick({"GitHub", "Acme", "AWS"}),
                     "OTP_URI", "Setup URI");
    if (detector == "gen.env") {
        // Random enough for the entropy check, with letters and digits.
        QString value;
        do
            value = chars(alnum, number(16, 40));
        while (!value.contains(QRegularExpression("[0-9]")) ||
               !value.contains(QRegularExpression("[A-Za-z]")));
        const QString name =
            pick({"API_KEY", "CLIENT_SECRET", "SESSION_SECRET", "JWT_SECRET", "APP_SECRET_TOKEN",
                  "SIGNING_KEY_PASSWORD", "ENCRYPTION_PRIVATE_KEY", "MAILER_API_KEY"});
        return context({{name + pick({"=", "=", ": ", " = "}), false}, {value, true}});
    }
    if (detector == "gen.password")
        return context({{pick({"password: ", "Password: ", "passwd=", "pwd: "}), false},
                        {pick({"hunter", "winter", "Tr0ub4", "Passw0rd", "letmein", "s3cret"}) +
                             chars(alnum, number(1, 3)),
                         true}});
    if (detector == "pii.card")
        return token(cardNumber(), "CARD_NUMBER", "Card number");
    if (detector == "pii.ssn")
        return token(QString("%1-%2-%3").arg(number(100, 665)).arg(number(10, 99)).arg(number(1000, 9999)),
                     "SSN", "Social Security number");
    if (detector == "pii.iban") {
        if (number(0, 1) == 0) {
            const QString digits = QString::number(number(10, 99)) + chars("0123456789", 18);
            QString grouped = "DE" + digits.left(2);
            for (int i = 2; i < digits.size(); i += 4)
                grouped += " " + digits.mid(i, 4);
            return token(grouped, "IBAN", "IBAN");
        }
        return token("GB" + QString::number(number(10, 99)) + " " + chars("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 4) +
                         " " + chars("0123456789", 4) + " " + chars("0123456789", 4) + " " +
                         chars("0123456789", 4) + " " + chars("0123456789", 2),
                     "IBAN", "IBAN");
    }
    if (detector == "pii.ipv4")
        return token(QString("%1.%2.%3.%4")
                         .arg(pick({"10", "172", "192", "203", "84"}))
                         .arg(number(0, 255))
                         .arg(number(0, 255))
                         .arg(number(1, 254)),
                     "HOST_IP", "IP address");
    if (detector == "tok.privatekey")
        return context({{"-----BEGIN PRIVATE KEY-----", true}});
    return context({{detector, true}});
}
