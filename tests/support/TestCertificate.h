#pragma once

#include <memory>
#include <string>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include "tests/support/base/Disk.h"

namespace Testing {

/// A new self-signed certificate and its key, valid for an hour around now, for the names given as
/// subjectAltName has them ("DNS:*.corvana.invalid", "IP:127.0.0.1"). Its PEM lies in a temporary file.
struct TestCertificate {
  explicit TestCertificate(const std::string& names);

  TemporaryFolder Folder;
  std::string CertificateFile = Folder / "certificate.pem";
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> Key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                          EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> Certificate{X509_new(), X509_free};
};

}  // namespace Testing
