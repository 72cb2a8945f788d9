// The container and keygen subcommands of the commonkit tool.

#include "support/ToolRunner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <filesystem>

namespace {

using cktest::runTool;
using cktest::ToolRun;

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

// A 512-bit key: too small to sign a SHA-512 digest (PKCS#1 v1.5 needs 94
// bytes, the key has 64), enough for SHA-256.
const char k_smallKey[] = "-----BEGIN PRIVATE KEY-----\n"
                          "MIIBVAIBADANBgkqhkiG9w0BAQEFAASCAT4wggE6AgEAAkEA6ier+UkiKjy7aBKX\n"
                          "Q83Z5LyCMRe/3OZL8rwvQfMeKHERLc9tNS3LMQ6it/YjZnAgb+nI/HoAQTuRr0zA\n"
                          "mvCA7QIDAQABAkB2Wej1jj6DhMDgoIzuS4y3rYRMlgl2+Lwoi2+DcQOsQkp0vdQW\n"
                          "t5Tix+hIr8iWP8tMCbNCZ43N13mvI0S3FRutAiEA+b27JWrjM3EADpKwsf/hbWqD\n"
                          "bJcxBujy2+pnkg3XLtcCIQDwBfG6f0Z6Bj0/2TF+ffqc80reekTSgdBSfJL8GR0p\n"
                          "2wIhAKPXMFbc589Qu/vTiq5MM6Unsq7kBZsF6oYSIv5zrA8jAiBL5HVEVM4B80sW\n"
                          "jyQ5LLg7PComIl70eJtYGY+YKpCwFQIgKDTqUnkDS8sfOpH7w8ABCjrglGRNcBus\n"
                          "Z/HQJ7swZkw=\n"
                          "-----END PRIVATE KEY-----\n";

class ContainerTool : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_keys = new QTemporaryDir;
        const ToolRun run = runTool({QStringLiteral("keygen"), s_keys->filePath(QStringLiteral("private.pem")),
                                     s_keys->filePath(QStringLiteral("public.pem")), QStringLiteral("--bits"),
                                     QStringLiteral("2048")});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    }
    static void TearDownTestSuite() { delete s_keys; }

    void SetUp() override
    {
        m_input = path(QStringLiteral("input.bin"));
        QByteArray data(200000, Qt::Uninitialized);
        for (int i = 0; i < data.size(); ++i)
            data[i] = static_cast<char>(i % 3 ? QRandomGenerator::global()->generate() : 'x');
        m_data = data;
        put(m_input, m_data);
        put(path(QStringLiteral("key")), "tool secret\n");
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    static QString privateKey() { return s_keys->filePath(QStringLiteral("private.pem")); }
    static QString publicKey() { return s_keys->filePath(QStringLiteral("public.pem")); }

    static QTemporaryDir* s_keys;
    QTemporaryDir m_dir;
    QString m_input;
    QByteArray m_data;
};

QTemporaryDir* ContainerTool::s_keys = nullptr;

TEST_F(ContainerTool, KeygenWritesAPrivateAndAPublicKey)
{
    EXPECT_TRUE(contents(privateKey()).startsWith("-----BEGIN PRIVATE KEY-----"));
    EXPECT_TRUE(contents(publicKey()).startsWith("-----BEGIN PUBLIC KEY-----"));
#ifndef _WIN32
    EXPECT_EQ(QFile::permissions(privateKey()) & (QFile::ReadGroup | QFile::ReadOther), QFileDevice::Permissions());
#endif
    // Existing files are kept unless forced.
    const QByteArray before = contents(privateKey());
    const ToolRun refused = runTool({QStringLiteral("keygen"), privateKey(), path(QStringLiteral("p.pem"))});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("--force"))) << refused.err.toStdString();
    EXPECT_EQ(contents(privateKey()), before);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("p.pem"))));
}

TEST_F(ContainerTool, CreateExtractInfoAndVerifyRoundTrip)
{
    struct Row
    {
        QStringList options;   // for create
        QStringList keyOption; // for extract and verify
        QByteArray standardInput;
        const char* storage;
    };
    const QString keyFile = path(QStringLiteral("key"));
    const Row rows[] = {
        {{}, {}, QByteArray(), "stored as is"},
        {{QStringLiteral("--compress"), QStringLiteral("9")}, {}, QByteArray(), "compressed"},
        {{QStringLiteral("--key-file"), keyFile}, {QStringLiteral("--key-file"), keyFile}, QByteArray(), "encrypted"},
        {{QStringLiteral("--key-file"), QStringLiteral("-"), QStringLiteral("--compress"), QStringLiteral("-1"),
          QStringLiteral("--sign"), privateKey(), QStringLiteral("--signer"), QStringLiteral("Zoë Tester")},
         {QStringLiteral("--key-file"), keyFile},
         "tool secret",
         "compressed, encrypted, signed"},
        {{QStringLiteral("--sign"), QStringLiteral("-"), QStringLiteral("--digest"), QStringLiteral("sha512")},
         {},
         contents(privateKey()),
         "signed"},
    };
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.storage);
        const QString box = path(QStringLiteral("box%1").arg(index));
        const QString output = path(QStringLiteral("out%1").arg(index++));
        ToolRun run = runTool(QStringList{QStringLiteral("container"), QStringLiteral("create"), m_input, box} + row.options,
                              "UTC0", row.standardInput);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("(%1)").arg(QLatin1String(row.storage)))) << run.out.toStdString();

        run = runTool(QStringList{QStringLiteral("container"), QStringLiteral("extract"), box, output} + row.keyOption);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(contents(output) == m_data);

        run = runTool({QStringLiteral("container"), QStringLiteral("info"), box});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith(QStringLiteral("{\n    \"compression\": "))) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("\"content-length\": 200000,")));

        const bool isSigned = QByteArray(row.storage).contains("signed");
        run = runTool(QStringList{QStringLiteral("container"), QStringLiteral("verify"), box, QStringLiteral("--public"),
                                  publicKey()} + row.keyOption);
        EXPECT_EQ(run.exitCode, isSigned ? 0 : 1) << run.err.toStdString();
        if (isSigned)
            EXPECT_TRUE(run.out.contains(QStringLiteral("is valid"))) << run.out.toStdString();
        else
            EXPECT_TRUE(run.err.contains(QStringLiteral("is not signed"))) << run.err.toStdString();
    }
    const ToolRun info = runTool({QStringLiteral("container"), QStringLiteral("info"), path(QStringLiteral("box3"))});
    EXPECT_TRUE(info.out.contains(QStringLiteral("\"signer\": \"Zoë Tester\""))) << info.out.toStdString();
    const ToolRun digest = runTool({QStringLiteral("container"), QStringLiteral("info"), path(QStringLiteral("box4"))});
    EXPECT_TRUE(digest.out.contains(QStringLiteral("\"digest-algorithm\": \"SHA512\""))) << digest.out.toStdString();
}

TEST_F(ContainerTool, TamperingWrongKeysAndBadInputFailWithOneLine)
{
    const QString box = path(QStringLiteral("box"));
    const QString keyFile = path(QStringLiteral("key"));
    ASSERT_EQ(runTool({QStringLiteral("container"), QStringLiteral("create"), m_input, box, QStringLiteral("--key-file"),
                       keyFile, QStringLiteral("--sign"), privateKey()})
                  .exitCode,
              0);
    // A tampered byte in the middle of the payload.
    QByteArray bytes = contents(box);
    bytes[1000] = static_cast<char>(bytes[1000] ^ 0x20);
    const QString tampered = path(QStringLiteral("tampered"));
    put(tampered, bytes);
    put(path(QStringLiteral("wrong")), "not the key");
    put(path(QStringLiteral("junk")), "this is not a container at all");
    put(path(QStringLiteral("small.pem")), k_smallKey);
    // A second key pair whose public key must not verify the signature.
    ASSERT_EQ(runTool({QStringLiteral("keygen"), path(QStringLiteral("other.pem")), path(QStringLiteral("other.pub")),
                       QStringLiteral("--bits"), QStringLiteral("2048")})
                  .exitCode,
              0);

    const QString out = path(QStringLiteral("out"));
    const struct
    {
        QStringList arguments;
        int exitCode;
        const char* reason;
    } rows[] = {
        {{QStringLiteral("extract"), box, out, QStringLiteral("--key-file"), path(QStringLiteral("wrong"))}, 1, "wrong key"},
        {{QStringLiteral("extract"), tampered, out, QStringLiteral("--key-file"), keyFile}, 1, "damaged"},
        {{QStringLiteral("extract"), box, out}, 1, "--key-file"},
        {{QStringLiteral("verify"), tampered, QStringLiteral("--public"), publicKey(), QStringLiteral("--key-file"), keyFile},
         1, "NOT valid"},
        {{QStringLiteral("verify"), box, QStringLiteral("--public"), path(QStringLiteral("other.pub")),
          QStringLiteral("--key-file"), keyFile},
         1, "NOT valid"},
        {{QStringLiteral("verify"), box, QStringLiteral("--key-file"), keyFile}, 2, "--public"},
        {{QStringLiteral("info"), path(QStringLiteral("junk"))}, 1, "not a container"},
        {{QStringLiteral("info"), path(QStringLiteral("missing"))}, 1, "does not exist"},
        {{QStringLiteral("create"), m_input, out, QStringLiteral("--compress"), QStringLiteral("10")}, 2, "compression level"},
        {{QStringLiteral("create"), m_input, out, QStringLiteral("--signer"), QStringLiteral("x")}, 2, "--signer needs --sign"},
        {{QStringLiteral("create"), m_input, out, QStringLiteral("--sign"), publicKey()}, 1, "private key"},
        {{QStringLiteral("create"), m_input, out, QStringLiteral("--sign"), path(QStringLiteral("small.pem")),
          QStringLiteral("--digest"), QStringLiteral("SHA512")},
         1, "cannot sign a SHA512 digest"},
        {{QStringLiteral("create"), m_input, out, QStringLiteral("--key-file"), QStringLiteral("-"), QStringLiteral("--sign"),
          QStringLiteral("-")},
         2, "standard input"},
        {{QStringLiteral("create"), m_input, out, QStringLiteral("--digest"), QStringLiteral("CRC")}, 2, "digest"},
        {{QStringLiteral("create"), m_input, m_input}, 2, "same file"},
        {{QStringLiteral("create"), path(QStringLiteral("missing")), out}, 1, "cannot read"},
        {{QStringLiteral("create"), m_input, out, QStringLiteral("--key-file"), path(QStringLiteral("missing"))}, 1,
         "key file"},
        {{QStringLiteral("shred"), box}, 2, "unknown action"},
        {{}, 2, "give an action"},
    };
    for (const auto& row : rows) {
        const ToolRun run = runTool(QStringList{QStringLiteral("container")} + row.arguments);
        const std::string label = row.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.exitCode, row.exitCode) << label << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("commonkit: container"))) << label << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(row.reason))) << label << ": " << run.err.toStdString();
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << label << ": " << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(out)) << label; // no partial output is left behind
    }
}

// A key file loses one trailing line break ("\n" or "\r\n") and nothing else.
TEST_F(ContainerTool, KeyFilesLoseOneLineBreakOnly)
{
    const struct
    {
        QByteArray sealedWith;
        QByteArray openedWith;
        bool sameKey;
    } rows[] = {
        {"abc\n", "abc", true},
        {"abc\r\n", "abc", true},
        {"abc\r\r\n", "abc\r", true},
        {"abc\r", "abc", false},
        {"abc\n\n", "abc", false},
        {"abc\n\r", "abc", false},
    };
    const QString box = path(QStringLiteral("box"));
    const QString out = path(QStringLiteral("out"));
    for (const auto& row : rows) {
        const std::string label = (row.sealedWith + " / " + row.openedWith).toStdString();
        put(path(QStringLiteral("sealing")), row.sealedWith);
        put(path(QStringLiteral("opening")), row.openedWith);
        ASSERT_EQ(runTool({QStringLiteral("container"), QStringLiteral("create"), m_input, box, QStringLiteral("--key-file"),
                           path(QStringLiteral("sealing"))})
                      .exitCode,
                  0)
            << label;
        const ToolRun run = runTool({QStringLiteral("container"), QStringLiteral("extract"), box, out,
                                     QStringLiteral("--key-file"), path(QStringLiteral("opening"))});
        EXPECT_EQ(run.exitCode, row.sameKey ? 0 : 1) << label << ": " << run.err.toStdString();
        QFile::remove(out);
    }
}

// Links to the input are the input: writing through them would destroy it.
TEST_F(ContainerTool, OutputThatIsTheInputUnderAnotherNameIsRefused)
{
    const QString box = path(QStringLiteral("box"));
    ASSERT_EQ(runTool({QStringLiteral("container"), QStringLiteral("create"), m_input, box}).exitCode, 0);
    const QByteArray sealed = contents(box);
    const auto native = [](const QString& name) { return std::filesystem::path(name.toStdWString()); };
    ASSERT_TRUE(QFile::link(m_input, path(QStringLiteral("input.symlink"))));
    ASSERT_TRUE(QFile::link(box, path(QStringLiteral("box.symlink"))));
    std::filesystem::create_hard_link(native(m_input), native(path(QStringLiteral("input.hardlink"))));
    std::filesystem::create_hard_link(native(box), native(path(QStringLiteral("box.hardlink"))));
    const QStringList rows[] = {
        {QStringLiteral("create"), m_input, path(QStringLiteral("input.symlink"))},
        {QStringLiteral("create"), m_input, path(QStringLiteral("input.hardlink"))},
        {QStringLiteral("create"), path(QStringLiteral("input.symlink")), m_input},
        {QStringLiteral("extract"), box, path(QStringLiteral("box.symlink"))},
        {QStringLiteral("extract"), box, path(QStringLiteral("box.hardlink"))},
    };
    for (const QStringList& arguments : rows) {
        const std::string label = arguments.join(QLatin1Char(' ')).toStdString();
        const ToolRun run = runTool(QStringList{QStringLiteral("container")} + arguments);
        EXPECT_EQ(run.exitCode, 2) << label << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("same file"))) << label << ": " << run.err.toStdString();
        EXPECT_TRUE(contents(m_input) == m_data) << label;
        EXPECT_TRUE(contents(box) == sealed) << label;
    }
}

// A run that fails leaves a file that was already at the output alone.
TEST_F(ContainerTool, FailuresLeaveAnExistingOutputAsItWas)
{
    const QString box = path(QStringLiteral("box"));
    const QString keyFile = path(QStringLiteral("key"));
    ASSERT_EQ(runTool({QStringLiteral("container"), QStringLiteral("create"), m_input, box, QStringLiteral("--key-file"),
                       keyFile, QStringLiteral("--compress"), QStringLiteral("6")})
                  .exitCode,
              0);
    QByteArray damaged = contents(box);
    damaged[damaged.size() / 3] = static_cast<char>(damaged[damaged.size() / 3] ^ 0x01);
    put(path(QStringLiteral("damaged")), damaged);
    put(path(QStringLiteral("wrong")), "not the key");
    put(path(QStringLiteral("small.pem")), k_smallKey);
    const QString out = path(QStringLiteral("precious"));
    const QByteArray precious("an earlier file that must survive");
    QList<QStringList> rows = {
        {QStringLiteral("extract"), box, out, QStringLiteral("--key-file"), path(QStringLiteral("wrong"))},
        {QStringLiteral("extract"), path(QStringLiteral("damaged")), out, QStringLiteral("--key-file"), keyFile},
        {QStringLiteral("create"), m_input, out, QStringLiteral("--sign"), path(QStringLiteral("small.pem")),
         QStringLiteral("--digest"), QStringLiteral("SHA384")},
    };
    // An input that opens but cannot be read fails after the container was
    // started.
    if (QFileInfo::exists(QStringLiteral("/proc/self/mem")))
        rows.append({QStringLiteral("create"), QStringLiteral("/proc/self/mem"), out});
    for (const QStringList& arguments : rows) {
        const std::string label = arguments.join(QLatin1Char(' ')).toStdString();
        put(out, precious);
        const ToolRun run = runTool(QStringList{QStringLiteral("container")} + arguments);
        EXPECT_EQ(run.exitCode, 1) << label << ": " << run.err.toStdString();
        EXPECT_EQ(contents(out), precious) << label;
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).filter(QStringLiteral("precious")),
                  QStringList{QStringLiteral("precious")})
            << label << ": the output is gone or a temporary file was left behind";
    }
    // An output that is not a file is written directly.
    if (QFileInfo(QStringLiteral("/dev/stdout")).exists()) {
        put(path(QStringLiteral("text")), "plain text for the pipe\n");
        ASSERT_EQ(runTool({QStringLiteral("container"), QStringLiteral("create"), path(QStringLiteral("text")),
                           path(QStringLiteral("text.box"))})
                      .exitCode,
                  0);
        const ToolRun piped = runTool(
            {QStringLiteral("container"), QStringLiteral("extract"), path(QStringLiteral("text.box")), QStringLiteral("/dev/stdout")});
        EXPECT_EQ(piped.exitCode, 0) << piped.err.toStdString();
        EXPECT_TRUE(piped.out.startsWith(QStringLiteral("plain text for the pipe\n"))) << piped.out.toStdString();
    }
    // A run that succeeds replaces it, and leaves nothing else behind.
    put(out, precious);
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(out, permissions));
    ASSERT_EQ(runTool({QStringLiteral("container"), QStringLiteral("create"), m_input, out}).exitCode, 0);
    EXPECT_EQ(runTool({QStringLiteral("container"), QStringLiteral("info"), out}).exitCode, 0);
    EXPECT_EQ(QFile(out).permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther),
              permissions);
    ASSERT_EQ(runTool({QStringLiteral("container"), QStringLiteral("extract"), box, out, QStringLiteral("--key-file"), keyFile})
                  .exitCode,
              0);
    EXPECT_TRUE(contents(out) == m_data);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).filter(QStringLiteral("precious")),
              QStringList{QStringLiteral("precious")});
}

TEST_F(ContainerTool, HelpListsActionsAndOptions)
{
    ToolRun run = runTool({QStringLiteral("container"), QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* action : {"create", "extract", "info", "verify"})
        EXPECT_TRUE(run.out.contains(QLatin1String(action))) << action;
    for (const char* action : {"create", "extract", "info", "verify"}) {
        run = runTool({QStringLiteral("container"), QLatin1String(action), QStringLiteral("--help")});
        EXPECT_EQ(run.exitCode, 0) << action;
        EXPECT_TRUE(run.out.contains(QStringLiteral("--lang"))) << action;
    }
    run = runTool({QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("container"), QStringLiteral("info"),
                   path(QStringLiteral("missing"))});
    EXPECT_TRUE(run.err.contains(QStringLiteral("existiert nicht"))) << run.err.toStdString();
}

} // namespace
