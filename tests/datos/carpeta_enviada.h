#pragma once
// Tests that start from a copy of the shipped data folder, in a temporary program folder.
#include "avisos.h"
#include "centro.h"
#include "datos.h"
#include "soporte.h"

#include <QFile>

#include <gtest/gtest.h>

struct CarpetaEnviada : ::testing::Test {
    CarpetaTemporal dir;
    AvisosGrabados avisos;
    QString datos;
    void SetUp() override
    {
        datos = dir.ruta("rumbora18_19");
        ASSERT_TRUE(CopiarArbol(CarpetaDatosFuente(), datos));
    }
    void TearDown() override { LiberarDatos(); }
    // Sets the language byte of the copy's settings record.
    void idioma(int i)
    {
        centro::Registro r{};
        ASSERT_TRUE(centro::Leer(datos + "/opega92", r));
        r[centro::PosIdioma] = static_cast<std::uint8_t>(i);
        QFile f(datos + "/opega92");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(reinterpret_cast<const char *>(r.data()), centro::Tam);
    }
};
