/*
 * Gives each test a private copy of a model database, opened through the application's own global
 * data module. The model is built once per process and each SetUp copies it, so changes made by
 * one test do not reach the next. SetUp prepares the session and the scripted screen before it
 * connects the module; Executa and Valor go through the copy's own access instead. TearDown undoes
 * this in reverse, the module before the database file.
 */
#include "BancoShared.h"
#include "support/SessaoTeste.h"
#include "support/ModeloNovoBanco.h"
#include "shared/uGlobal.h"
#include "platform/os/os.h"
#include <QDir>
#include <QFile>
#include <memory>
#include <vector>
#include <QStringList>
#include <QTemporaryDir>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

namespace {

const QStringList comandosModelo = {
    "update EA set NOME = 'Empresa Teste', UGTIRAPRINT = 'N', SPDVERSAONFE = '4.00' where CODIGO = '01'",
    "insert into AUGC72ID (IDCODIGO, IDID, IDCARACTER, IDTEXTO, IDDIAS) values (1, 'R', 'XX', 'XX - Cheque Especial', 0)",
    "insert into AUGC72ID (IDCODIGO, IDID, IDCARACTER, IDTEXTO, IDDIAS) values (2, 'P', 'W', 'W - Adiantamento Salarial', 0)",
    "insert into AUGC72ID (IDCODIGO, IDID, IDCARACTER, IDTEXTO, IDDIAS) values (3, 'C', 'Q', 'Q - Cliente Quadro', 0)",
    "insert into AUGC72ID (IDCODIGO, IDID, IDCARACTER, IDTEXTO, IDDIAS) values (4, 'F', 'Q', 'Q - Quadro', 0)",
    "insert into AUGC72ID (IDCODIGO, IDID, IDCARACTER, IDTEXTO, IDDIAS) values (5, 'V', 'M', 'Em Manutenção', 0)",
};

// Both statics are initialised on the first call and last until the process ends. A failed build
// is remembered as an empty path and not tried again, so callers test for empty.
QString Modelo()
{
    static QTemporaryDir pasta;
    static const QString caminho = [] {
        const QString c = pasta.filePath("modelo.fdb");
        if (!test::CopiaModeloNovo(c, comandosModelo))
            return QString();
        return c;
    }();
    return caminho;
}

} // namespace

bool BancoShared::CopiaModelo(const QString& destino)
{
    if (Modelo().isEmpty() || !test::CopiaBanco(Modelo(), destino))
        return false;
    return true;
}

void BancoShared::SetUp()
{
    ASSERT_TRUE(pasta.isValid());
    ASSERT_FALSE(Modelo().isEmpty());
    copia = test::TestDatabase::CopyOf(Modelo(), 3);
    caminhoBanco = copia->Path();
    test::PreparaSessao(pasta.path());
    dDataInicializacao = QDateTime(QDate(2026, 12, 16), QTime(8, 30, 15, 123));
    iVersaoFB = 30;
    tela = std::make_unique<ui::ScriptedInteraction>();
    SetFuncaoEncerramento([this](int codigo) { codigoEncerramento = codigo; });

    auto* dm = new TdmGlobal();
    dmGlobal = dm;
    // the test connects straight to its copy: no station file, no start-up steps
    dm->Database1.BeforeConnect = nullptr;
    dm->Database1.AfterConnect = nullptr;
    dm->Database1.DatabaseName = caminhoBanco;
    dm->Database1.Params = test::EmbeddedParams();
    dm->Database1.Open();
    dm->quEmpresa.Open();
}

void BancoShared::TearDown()
{
    SetFuncaoEncerramento(nullptr);
    // The pointer is kept locally so that the global can be compared after the delete and reset
    // only if it still holds the deleted module.
    TdmGlobal* dm = dmGlobal;
    delete dm;
    if (dmGlobal == dm)
        dmGlobal = nullptr;
    tela.reset();
    copia.reset();
}

void BancoShared::Executa(const QString& sql)
{
    copia->Exec(sql);
}

QVariant BancoShared::Valor(const QString& sql)
{
    return copia->Scalar(sql);
}
