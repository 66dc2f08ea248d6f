"""Seeds of fuzz_carga_grados: each file that the degrees loading reads, as shipped, after the byte
that picks it (its position in the list of fuzz_carga_grados.cpp)."""
import pathlib
import sys

FICHEROS = [
    "cas/materiasp", "cas/carreran", "cas/carrenue", "cas/carreranb", "cas/otros", "cas/itinerar",
    "cas/fp", "cas/reqfp", "cas/asignafp", "cas/asignaot", "cas/activida", "cas/familias",
    "cas/profesio", "comunida", "lugar", "comuint", "lu1", "lu2",
    "lu3", "lu4", "cuestiocua", "cuestioint", "cuestioeso", "datcarnphp",
    "datgradosphp", "datfpsphp", "datluggsphp", "dobles"]


def main():
    datos, salida = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    salida.mkdir(parents=True, exist_ok=True)
    for i, nombre in enumerate(FICHEROS):
        contenido = (datos / nombre).read_bytes()
        (salida / nombre.replace("/", "_")).write_bytes(bytes([i]) + contenido)


if __name__ == "__main__":
    main()
