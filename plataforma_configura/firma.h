#pragma once
// Signatures of the downloaded updater: an Ed25519 signature (64 bytes) appended to the program file,
// over every byte before it, checked with OpenSSL libcrypto against the one trusted public key.
//
// The trusted key is written as the base64 text of its DER form (SubjectPublicKeyInfo), the single
// body line of the PEM file that "openssl pkey -pubout" prints.
#include <QByteArray>
#include <QString>

namespace Firma {

constexpr int TamanoFirma = 64;

enum class Resultado {
    Valida,        // signed by the trusted key
    SinClave,      // no trusted key is configured
    ClaveNoValida, // the configured text is not an Ed25519 public key
    NoValida,      // too short to carry a signature, or the signature does not match
};

// Checks a signed file's bytes (program followed by its signature).
Resultado Verificar(const QByteArray &firmado, const QString &claveConfiada);

} // namespace Firma
