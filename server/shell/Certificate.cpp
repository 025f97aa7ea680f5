#include "server/shell/Certificate.h"

#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace ombrix::server {

namespace {

template<typename T, auto release>
using Handle = std::unique_ptr<T, decltype([](T* object) { release(object); })>;
using Stream = Handle<BIO, BIO_free>;
using Key = Handle<EVP_PKEY, EVP_PKEY_free>;
using Document = Handle<X509, X509_free>;

constexpr long DAY = 24 * 60 * 60;
constexpr long LIFETIME = 3650 * DAY;
constexpr int SERIAL_NUMBER_BITS = 127;

void check(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("cannot make the server's certificate");
}

bool isIpAddress(const std::string& host)
{
    return Handle<ASN1_OCTET_STRING, ASN1_OCTET_STRING_free>(a2i_IPADDRESS(host.c_str())) != nullptr;
}

Stream open(const std::filesystem::path& file, const char* mode)
{
    return Stream(BIO_new_file(file.c_str(), mode));
}

bool isValidFor(const Certificate& certificate, const std::string& host)
{
    const Stream documentFile = open(certificate.file, "r");
    const Stream keyFile = open(certificate.keyFile, "r");
    if (!documentFile || !keyFile)
        return false;
    const Document document(PEM_read_bio_X509(documentFile.get(), nullptr, nullptr, nullptr));
    const Key key(PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr));
    if (!document || !key || X509_check_private_key(document.get(), key.get()) != 1)
        return false;
    const int namesHost = isIpAddress(host) ? X509_check_ip_asc(document.get(), host.c_str(), 0)
                                            : X509_check_host(document.get(), host.data(), host.size(), 0, nullptr);
    return namesHost == 1 && X509_cmp_current_time(X509_get0_notAfter(document.get())) > 0;
}

void addExtension(X509& document, int kind, const std::string& value)
{
    const Handle<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, kind, value.c_str()));
    check(extension && X509_add_ext(&document, extension.get(), -1));
}

Document selfSigned(EVP_PKEY& key, const std::string& host)
{
    Document document(X509_new());
    const Handle<BIGNUM, BN_free> serialNumber(BN_new());
    check(document && serialNumber && X509_set_version(document.get(), X509_VERSION_3));
    check(BN_rand(serialNumber.get(), SERIAL_NUMBER_BITS, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY));
    check(BN_to_ASN1_INTEGER(serialNumber.get(), X509_get_serialNumber(document.get())));

    // Valid since yesterday, for a client whose clock is behind.
    check(X509_gmtime_adj(X509_getm_notBefore(document.get()), -DAY));
    check(X509_gmtime_adj(X509_getm_notAfter(document.get()), LIFETIME));

    X509_NAME* name = X509_get_subject_name(document.get());
    const unsigned char commonName[] = "Ombrix local server";
    check(X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_ASC, commonName, -1, -1, 0));
    check(X509_set_issuer_name(document.get(), name));

    // Whoever trusts it trusts these hosts and no more: it cannot sign for others.
    addExtension(*document, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(*document, NID_ext_key_usage, "serverAuth");
    addExtension(*document, NID_subject_alt_name,
        fmt::format("DNS:localhost,IP:127.0.0.1,IP:::1,{}:{}", isIpAddress(host) ? "IP" : "DNS", host));

    check(X509_set_pubkey(document.get(), &key) && X509_sign(document.get(), &key, EVP_sha256()));
    return document;
}

void issue(const Certificate& certificate, const std::string& host)
{
    const Key key(EVP_EC_gen("P-256"));
    check(key != nullptr);
    const Document document = selfSigned(*key, host);

    const Stream keyFile = open(certificate.keyFile, "w");
    const Stream documentFile = open(certificate.file, "w");
    check(keyFile && documentFile);
    using std::filesystem::perms;
    std::filesystem::permissions(certificate.keyFile, perms::owner_read | perms::owner_write);
    check(PEM_write_bio_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr));
    check(PEM_write_bio_X509(documentFile.get(), document.get()));
}

}

Certificate Certificate::keptIn(const std::filesystem::path& directory, const std::string& host)
{
    Certificate certificate { .file = directory / "certificate.pem", .keyFile = directory / "key.pem" };
    if (!isValidFor(certificate, host))
        issue(certificate, host);
    return certificate;
}

}
