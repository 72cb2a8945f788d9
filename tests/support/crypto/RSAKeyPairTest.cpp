#include <CommonKit/support/crypto/RSAKeyPair.h>
#include "testlib/TestFiles.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

namespace {

using ko::crypto::MessageDigest;
using ko::crypto::RSAKeyPair;
using ko::crypto::secure_string;

secure_string digestOf(MessageDigest::Algorithm algorithm, const std::string& text)
{
    return MessageDigest::digest(algorithm, text.data(), text.size());
}

using cktest::readFile;
using cktest::writeFile;

QByteArray bytes(const secure_string& s)
{
    return QByteArray(s.data(), static_cast<int>(s.size()));
}

// Runs the openssl command-line tool; returns its exit code (-1 if missing).
int openssl(const QStringList& args, QByteArray* output = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("openssl"), args);
    if (!process.waitForFinished(60000))
        return -1;
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

class RSAKeyPairTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_key = new RSAKeyPair;
        ASSERT_TRUE(s_key->generate(2048)) << s_key->lastError();
    }
    static void TearDownTestSuite() { delete s_key; }
    static RSAKeyPair* s_key;
};

RSAKeyPair* RSAKeyPairTest::s_key = nullptr;

TEST_F(RSAKeyPairTest, SignsAndVerifiesEveryDigestAlgorithm)
{
    const RSAKeyPair& key = *s_key;
    EXPECT_EQ(key.bits(), 2048);

    for (auto algorithm : {MessageDigest::MD5, MessageDigest::SHA1, MessageDigest::SHA224,
                           MessageDigest::SHA256, MessageDigest::SHA384, MessageDigest::SHA512}) {
        SCOPED_TRACE(MessageDigest::algorithmName(algorithm));
        const secure_string digest = digestOf(algorithm, "payload and metadata");
        const secure_string signature = key.sign(digest);
        ASSERT_FALSE(signature.empty()) << key.lastError();
        // Base64 text of one 2048-bit block, no line breaks.
        EXPECT_EQ(signature.size(), 344u);
        EXPECT_TRUE(key.verify(digest, signature));
        EXPECT_EQ(key.sign(digest, algorithm), signature) << "PKCS#1 v1.5 signatures are deterministic";

        secure_string otherDigest = digest;
        otherDigest[0] = static_cast<char>(otherDigest[0] ^ 1);
        EXPECT_FALSE(key.verify(otherDigest, signature));

        secure_string damaged = signature;
        damaged[10] = damaged[10] == 'A' ? 'B' : 'A';
        EXPECT_FALSE(key.verify(digest, damaged));
        EXPECT_TRUE(key.errorString().startsWith("The signature does not match the digest")) << qPrintable(key.errorString());
    }

    // The digest must match the algorithm it is signed for.
    const secure_string sha256 = digestOf(MessageDigest::SHA256, "x");
    EXPECT_TRUE(key.sign(sha256, MessageDigest::SHA1).empty());
    EXPECT_TRUE(key.sign(secure_string("short")).empty());
    const secure_string signature = key.sign(sha256);
    EXPECT_FALSE(key.verify(sha256, signature, MessageDigest::SHA512));
    EXPECT_EQ(key.errorString().toStdString(), "The digest does not match a known algorithm");
    for (const char* notBase64 : {"", "abc", "!!!!", "QUJD=A==", "QQ==="}) {
        EXPECT_FALSE(key.verify(sha256, secure_string(notBase64))) << notBase64;
        EXPECT_EQ(key.errorString().toStdString(), "The signature is not Base64 text");
    }
}

TEST_F(RSAKeyPairTest, ExportsAndReloadsPemParts)
{
    const secure_string privatePem = s_key->privateKeyPem();
    const std::string publicPem = s_key->publicKeyPem();
    EXPECT_EQ(privatePem.rfind("-----BEGIN PRIVATE KEY-----", 0), 0u);
    EXPECT_EQ(publicPem.rfind("-----BEGIN PUBLIC KEY-----", 0), 0u);

    RSAKeyPair publicOnly;
    ASSERT_TRUE(publicOnly.loadPem(secure_string(publicPem.data(), publicPem.size()))) << publicOnly.lastError();
    EXPECT_TRUE(publicOnly.emptyPrivateKey());
    EXPECT_TRUE(publicOnly.privateKeyPem().empty());

    const secure_string digest = digestOf(MessageDigest::SHA256, "exported");
    EXPECT_TRUE(publicOnly.sign(digest).empty());
    EXPECT_TRUE(publicOnly.verify(digest, s_key->sign(digest)));

    RSAKeyPair reloaded;
    ASSERT_TRUE(reloaded.loadPem(privatePem));
    EXPECT_EQ(reloaded.publicKeyPem(), publicPem);
    EXPECT_EQ(reloaded.sign(digest), s_key->sign(digest));

    // A copy shares the key; clearing one leaves the other.
    RSAKeyPair copy(reloaded);
    reloaded.clear();
    EXPECT_TRUE(reloaded.emptyPublicKey());
    EXPECT_TRUE(copy.verify(digest, s_key->sign(digest)));

    // Files, and failures that keep the current key.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string privatePath = dir.filePath(QStringLiteral("key.pem")).toStdString();
    ASSERT_TRUE(s_key->savePrivateKey(privatePath));
    EXPECT_EQ(QFile::permissions(QString::fromStdString(privatePath)) & (QFile::ReadOther | QFile::ReadGroup),
              QFile::Permissions());
    RSAKeyPair fromFile;
    ASSERT_TRUE(fromFile.loadFile(privatePath)) << fromFile.lastError();
    EXPECT_EQ(fromFile.publicKeyPem(), publicPem);

    // Each failure says what failed and where (Qt's own text for the file).
    const QString missing = dir.filePath(QStringLiteral("missing.pem"));
    QFile absent(missing);
    ASSERT_FALSE(absent.open(QIODevice::ReadOnly));
    RSAKeyPair none;
    const struct { std::function<bool()> run; const RSAKeyPair& key; QString error; } failures[] = {
        {[&] { return fromFile.loadFile(missing.toStdString()); }, fromFile,
         QStringLiteral("Cannot open the key file %1: %2").arg(missing, absent.errorString())},
        {[&] { return fromFile.loadPem(secure_string("-----BEGIN PUBLIC KEY-----\nnot a key\n-----END PUBLIC KEY-----\n")); },
         fromFile, QStringLiteral("No RSA key in the PEM text")},
        {[&] { return fromFile.loadPem(secure_string()); }, fromFile, QStringLiteral("No RSA key in the PEM text")},
        {[&] { return fromFile.generate(512); }, fromFile, QStringLiteral("An RSA key needs at least 1024 bits, not 512")},
        {[&] { return none.savePublicKey(dir.filePath(QStringLiteral("none.pem")).toStdString()); }, none,
         QStringLiteral("There is no key to save")},
    };
    for (const auto& failure : failures) {
        EXPECT_FALSE(failure.run());
        EXPECT_TRUE(failure.key.errorString().startsWith(failure.error)) << qPrintable(failure.key.errorString());
    }
    EXPECT_EQ(fromFile.publicKeyPem(), publicPem) << "a failed load must keep the key";
}

TEST_F(RSAKeyPairTest, InteroperatesWithTheOpensslTool)
{
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        GTEST_SKIP() << "openssl command-line tool not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString publicPath = dir.filePath(QStringLiteral("public.pem"));
    const QString digestPath = dir.filePath(QStringLiteral("digest.bin"));
    const QString signaturePath = dir.filePath(QStringLiteral("signature.bin"));
    ASSERT_TRUE(s_key->savePublicKey(publicPath.toStdString()));

    for (auto algorithm : {MessageDigest::SHA1, MessageDigest::SHA256, MessageDigest::SHA512}) {
        const QString name = QString::fromStdString(MessageDigest::algorithmName(algorithm)).toLower();
        SCOPED_TRACE(name.toStdString());
        const secure_string digest = digestOf(algorithm, "checked by the openssl tool");
        writeFile(digestPath, bytes(digest));
        writeFile(signaturePath, QByteArray::fromBase64(bytes(s_key->sign(digest))));
        const QStringList verifyArgs = {"pkeyutl", "-verify", "-pubin", "-inkey", publicPath,
                                        "-pkeyopt", "digest:" + name, "-in", digestPath,
                                        "-sigfile", signaturePath};
        EXPECT_EQ(openssl(verifyArgs), 0);
    }

    // The other way round: a key and a signature made by the tool.
    const QString toolKeyPath = dir.filePath(QStringLiteral("tool-key.pem"));
    ASSERT_EQ(openssl({"genrsa", "-traditional", "-out", toolKeyPath, "2048"}), 0);
    EXPECT_TRUE(readFile(toolKeyPath).startsWith("-----BEGIN RSA PRIVATE KEY-----"));
    RSAKeyPair toolKey;
    ASSERT_TRUE(toolKey.loadFile(toolKeyPath.toStdString())) << toolKey.lastError();
    EXPECT_FALSE(toolKey.emptyPrivateKey());

    const secure_string digest = digestOf(MessageDigest::SHA256, "signed by the tool");
    writeFile(digestPath, bytes(digest));
    QByteArray toolSignature;
    ASSERT_EQ(openssl({"pkeyutl", "-sign", "-inkey", toolKeyPath, "-pkeyopt", "digest:sha256", "-in", digestPath},
                      &toolSignature),
              0);
    const QByteArray base64 = toolSignature.toBase64();
    EXPECT_TRUE(toolKey.verify(digest, secure_string(base64.constData(), static_cast<std::size_t>(base64.size()))));
    EXPECT_EQ(bytes(toolKey.sign(digest)), base64);

    // The older RSA-specific public key form loads as a public key.
    const QString rsaPublicPath = dir.filePath(QStringLiteral("rsa-public.pem"));
    ASSERT_EQ(openssl({"rsa", "-in", toolKeyPath, "-RSAPublicKey_out", "-out", rsaPublicPath}), 0);
    EXPECT_TRUE(readFile(rsaPublicPath).startsWith("-----BEGIN RSA PUBLIC KEY-----"));
    RSAKeyPair rsaPublic;
    ASSERT_TRUE(rsaPublic.loadFile(rsaPublicPath.toStdString())) << rsaPublic.lastError();
    EXPECT_TRUE(rsaPublic.emptyPrivateKey());
    EXPECT_TRUE(rsaPublic.verify(digest, secure_string(base64.constData(), static_cast<std::size_t>(base64.size()))));

    // An encrypted PKCS#8 key needs its passphrase.
    const QString lockedPath = dir.filePath(QStringLiteral("locked.pem"));
    ASSERT_EQ(openssl({"pkcs8", "-topk8", "-in", toolKeyPath, "-out", lockedPath, "-passout", "pass:sesame"}), 0);
    RSAKeyPair locked;
    EXPECT_FALSE(locked.loadFile(lockedPath.toStdString(), secure_string("wrong")));
    EXPECT_FALSE(locked.loadFile(lockedPath.toStdString()));
    ASSERT_TRUE(locked.loadFile(lockedPath.toStdString(), secure_string("sesame"))) << locked.lastError();
    EXPECT_EQ(locked.publicKeyPem(), toolKey.publicKeyPem());
}

} // namespace
