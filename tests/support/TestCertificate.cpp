/*
 * Fills in the certificate, signs it with its own key and writes it as PEM; the key itself stays
 * in memory.
 */
#include "tests/support/TestCertificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace Testing {

TestCertificate::TestCertificate(const std::string& names) {
  constexpr long Hour = 3600;
  X509* const certificate = Certificate.get();
  X509_set_version(certificate, X509_VERSION_3);
  // Made at 12:00, it is valid from 11:00 to 13:00.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -Hour);
  X509_gmtime_adj(X509_getm_notAfter(certificate), Hour);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("Loopback"), -1, -1, 0);
  X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
  X509_set_pubkey(certificate, Key.get());
  X509_EXTENSION* const alternatives = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, names.c_str());
  // Adds a copy, so the extension is still ours to free.
  X509_add_ext(certificate, alternatives, -1);
  X509_EXTENSION_free(alternatives);
  // Signed last, because the signature covers all the fields set above.
  X509_sign(certificate, Key.get(), EVP_sha256());

  const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(CertificateFile.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(file.get(), certificate);
}

}  // namespace Testing
