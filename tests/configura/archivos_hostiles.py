#!/usr/bin/env python3
"""Builds a self-extracting copy (the stub followed by a ZIP archive) for the extractor tests.

Usage: archivos_hostiles.py STUB SALIDA CASO
CASO is one of: bueno, danado, mas_declarado, menos_declarado, bomba, enorme, conflicto, modos, sale,
cuenta_menor, ceros_500, suma_grande, solapadas, vacias, con_cas, nombre_largo, dos_mil.
"""
import io
import struct
import sys
import zipfile
import zlib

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


def final(zipbytes):
    """The offset of the end record."""
    return zipbytes.rfind(b"PK\x05\x06")


def poner_cuenta(zipbytes, cuenta):
    """Changes the entry counts of the end record (this disk's and the total)."""
    i = final(zipbytes)
    struct.pack_into("<HH", zipbytes, i + 8, cuenta, cuenta)


def solapadas(n, tamano):
    """One stored entry of `tamano` zeros, and a central directory of n entries that all point at it."""
    datos = bytes(tamano)
    b = io.BytesIO()
    with zipfile.ZipFile(b, "w") as zz:
        info = zipfile.ZipInfo("rumbora18_19/c000", date_time=(2019, 1, 1, 0, 0, 0))
        info.create_system = 3
        info.external_attr = 0o100644 << 16
        info.compress_type = zipfile.ZIP_STORED
        zz.writestr(info, datos)
    z = bytearray(b.getvalue())
    centro = struct.unpack_from("<I", z, final(z) + 16)[0]
    registro = bytes(z[centro:final(z)])
    nombre = b"rumbora18_19/c000"
    directorio = b"".join(registro.replace(nombre, b"rumbora18_19/c%03d" % k) for k in range(n))
    fin = bytearray(z[final(z):final(z) + 22])
    struct.pack_into("<HHII", fin, 8, n, n, len(directorio), centro)
    return bytearray(z[:centro]) + directorio + fin


def crudo(entradas):
    """An archive written record by record from entries (name, stored bytes, method, crc, declared
    size, mode): the stored bytes of an entry are given, never compressed here, so that many large
    entries cost the time of one."""
    datos = bytearray()
    directorio = bytearray()
    for nombre, guardado, metodo, crc, tamano, modo in entradas:
        n = nombre.encode()
        local = len(datos)
        datos += struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0, metodo, 0, 0x4E21, crc, len(guardado), tamano,
                             len(n), 0) + n + guardado
        directorio += struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, (3 << 8) | 20, 20, 0, metodo, 0, 0x4E21, crc,
                                  len(guardado), tamano, len(n), 0, 0, 0, 0, modo << 16, local) + n
    fin = struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, len(entradas), len(entradas), len(directorio), len(datos), 0)
    return datos + directorio + fin


def desinflado(datos):
    c = zlib.compressobj(9, zlib.DEFLATED, -15)
    return c.compress(datos) + c.flush()


def base_cruda():
    """The entries of a good copy, for crudo()."""
    texto, programa = b"texto nuevo\r\n", b"#!/bin/sh\nexit 0\n"
    return [("rumbora18_19/", b"", 0, 0, 0, 0o40755),
            ("rumbora18_19/textos", desinflado(texto), 8, zlib.crc32(texto), len(texto), 0o100644),
            ("RumboraWindows18_19", desinflado(programa), 8, zlib.crc32(programa), len(programa), 0o100755)]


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
    elif caso == "sale":
        z = archivo([("buena.txt", b"bien"), ("../fuera-rumbora.txt", b"mal")])
    elif caso == "cuenta_menor":
        # Four entries, an end record that counts two: a reader that trusts the count unpacks half.
        z = archivo(base + [("rumbora18_19/grande", TEXTO)])
        poner_cuenta(z, 2)
    elif caso == "ceros_500":
        # 500 files of 1 MiB of zeros: each below the ratio threshold, together 500 MiB. The zeros are
        # compressed once and stored 500 times.
        ceros = bytes(1024 * 1024)
        guardado, crc = desinflado(ceros), zlib.crc32(ceros)
        z = crudo(base_cruda() + [("rumbora18_19/c%03d" % k, guardado, 8, crc, len(ceros), 0o100644)
                                  for k in range(500)])
    elif caso == "suma_grande":
        # Three entries declared 200 MiB each, stored in 2 MiB each (a ratio of 100, as plain text may
        # have): each one and the ratio pass, their sum is beyond what a copy may unpack. Nothing is
        # unpacked before that is checked, so the stored bytes need not be real data.
        relleno = bytes(range(256)) * (2 * 1024 * 1024 // 256)
        z = crudo(base_cruda() + [("rumbora18_19/g%d" % k, relleno, 8, 0, 200 * 1024 * 1024, 0o100644)
                                  for k in range(3)])
    elif caso == "solapadas":
        # 500 directory entries pointing at one stored 1 MiB entry: 500 MiB from a 1 MiB archive.
        z = solapadas(500, 1024 * 1024)
    elif caso == "vacias":
        z = archivo(base + [("rumbora18_19/v%05d" % k, b"") for k in range(12000)])
    elif caso == "nombre_largo":
        # A name of 300 characters: more than any Linux file system takes for one name.
        z = archivo(base + [("rumbora18_19/" + "n" * 300 + ".pdf", b"pdf")])
    elif caso == "dos_mil":
        # 2000 files of one byte: 2 KB of data, but every file takes a block of the file system.
        z = archivo(base + [("rumbora18_19/p%04d" % k, b"p") for k in range(2000)])
    elif caso == "con_cas":
        z = archivo(base + [("rumbora18_19/cas/", b"", 0o40755), ("rumbora18_19/cas/textos", b"texto nuevo\r\n")])
    else:
        sys.exit("caso desconocido: " + caso)
    with open(stub, "rb") as f:
        programa = f.read()
    with open(salida, "wb") as f:
        f.write(programa + bytes(z))


if __name__ == "__main__":
    main()
