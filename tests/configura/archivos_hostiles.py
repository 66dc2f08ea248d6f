#!/usr/bin/env python3
"""Builds a self-extracting copy (the stub followed by a ZIP archive) for the extractor tests.

Usage: archivos_hostiles.py STUB SALIDA CASO
CASO is one of: bueno, danado, mas_declarado, menos_declarado, bomba, enorme, conflicto, modos.
"""
import io
import struct
import sys
import zipfile

TEXTO = b"".join(b"linea %05d del fichero de datos del Rumbora\r\n" % i for i in range(140))[:6000]


def entrada(z, nombre, datos, modo=0o100644):
    info = zipfile.ZipInfo(nombre, date_time=(2019, 1, 1, 0, 0, 0))
    info.create_system = 3
    info.external_attr = modo << 16
    info.compress_type = zipfile.ZIP_STORED if nombre.endswith("/") else zipfile.ZIP_DEFLATED
    z.writestr(info, datos)


def archivo(entradas):
    b = io.BytesIO()
    with zipfile.ZipFile(b, "w") as z:
        for e in entradas:
            entrada(z, *e)
    return bytearray(b.getvalue())


def poner_tamano(zipbytes, nombre, tamano):
    """Changes the declared uncompressed size of an entry in its local and central headers."""
    n = nombre.encode()
    i = 0
    while True:
        i = zipbytes.find(b"PK\x03\x04", i)
        if i < 0:
            break
        ln = struct.unpack_from("<H", zipbytes, i + 26)[0]
        if zipbytes[i + 30:i + 30 + ln] == n:
            struct.pack_into("<I", zipbytes, i + 22, tamano)
        i += 4
    i = 0
    while True:
        i = zipbytes.find(b"PK\x01\x02", i)
        if i < 0:
            break
        ln = struct.unpack_from("<H", zipbytes, i + 28)[0]
        if zipbytes[i + 46:i + 46 + ln] == n:
            struct.pack_into("<I", zipbytes, i + 24, tamano)
        i += 4


def main():
    stub, salida, caso = sys.argv[1:4]
    base = [("rumbora18_19/", b"", 0o40755), ("rumbora18_19/textos", b"texto nuevo\r\n"),
            ("RumboraWindows18_19", b"#!/bin/sh\nexit 0\n", 0o100755)]
    if caso in ("bueno", "conflicto"):
        z = archivo(base)
    elif caso == "danado":
        z = archivo(base + [("rumbora18_19/grande", TEXTO)])
        i = z.find(b"rumbora18_19/grande") + len("rumbora18_19/grande")
        medio = i + 200
        for k in range(medio, medio + 16):
            z[k] ^= 0x5A
    elif caso == "mas_declarado":
        z = archivo(base + [("rumbora18_19/grande", TEXTO)])
        poner_tamano(z, "rumbora18_19/grande", len(TEXTO) + 1000)
    elif caso == "menos_declarado":
        z = archivo(base + [("rumbora18_19/grande", TEXTO)])
        poner_tamano(z, "rumbora18_19/grande", len(TEXTO) - 1000)
    elif caso == "bomba":
        z = archivo(base + [("rumbora18_19/ceros", bytes(20 * 1024 * 1024))])
    elif caso == "enorme":
        z = archivo(base + [("rumbora18_19/grande", TEXTO)])
        poner_tamano(z, "rumbora18_19/grande", 0xFFFFFF00)
    elif caso == "modos":
        z = archivo([("rumbora18_19/", b"", 0o40777), ("rumbora18_19/todos", b"a", 0o100666),
                     ("rumbora18_19/ejecutable", b"b", 0o100777), ("rumbora18_19/setuid", b"c", 0o104755),
                     ("rumbora18_19/pegajoso", b"d", 0o101777), ("rumbora18_19/privado", b"e", 0o100600)])
    else:
        sys.exit("caso desconocido: " + caso)
    with open(stub, "rb") as f:
        programa = f.read()
    with open(salida, "wb") as f:
        f.write(programa + bytes(z))


if __name__ == "__main__":
    main()
