"""Seeds of a target that replaces one file of the data folder: each file named on the command line
(after the data folder and the output folder), as shipped, after the byte that picks it (its
position in that list)."""
import pathlib
import sys


def main():
    datos, salida = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    salida.mkdir(parents=True, exist_ok=True)
    for i, nombre in enumerate(sys.argv[3:]):
        contenido = (datos / nombre).read_bytes()
        (salida / nombre.replace("/", "_")).write_bytes(bytes([i]) + contenido)


if __name__ == "__main__":
    main()
