#pragma once

#include <string>

namespace testsupport {

// A certificate and its private key, PEM-encoded.
struct TlsIdentity {
    std::string certificatePem;
    std::string privateKeyPem;
};

// A fresh self-signed certificate for the given names (127.0.0.1 and localhost by default), valid for
// a day. Made at run time so no key material lives in the tree; clients trust it by being given
// certificatePem.
TlsIdentity makeLoopbackTlsIdentity(const std::string& subjectAltNames = "IP:127.0.0.1,DNS:localhost");

}  // namespace testsupport
