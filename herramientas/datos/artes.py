def construir(ctx, salida):
    pass
