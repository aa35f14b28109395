// The address window of the order windows on the partners' records: the refusal of an empty code, the
// captions of each kind, the change committed at once and the supplier dataset's statement put back.
#include "BancoParceiros.h"
#include "platform/db/Errors.h"
#include "sales/uClienteEndereco.h"
#include <QGroupBox>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

class Endereco : public BancoParceiros {
public:
    // Opens the window of the kind; `age` acts on it while it is shown (then OK or Cancel is pressed).
    void Abre(TTipoJanelaEndereco tipo, const QString& codigo, std::function<void()> age, bool ok)
    {
        titulo.clear();
        grupo.clear();
        QTimer::singleShot(0, [&, age, ok] {
            if (!fmClienteEndereco)
                return;
            titulo = fmClienteEndereco->windowTitle();
            grupo = fmClienteEndereco->findChild<QGroupBox*>("gbEndereco")->title();
            age();
            if (ok)
                fmClienteEndereco->bbOkClick();
            else
                fmClienteEndereco->bbCancelarClick();
        });
        SelecionaEndereco(tipo, codigo);
    }
    QString titulo, grupo;
};

TEST_F(Endereco, CodigoVazioNaoAbre)
{
    EXPECT_THROW(SelecionaEndereco(tjeFornecedor, "  "), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Código inválido"));
    EXPECT_EQ(fmClienteEndereco, nullptr);
}

TEST_F(Endereco, EntregaDoClienteGravadaNaHora)
{
    GravaCliente("00001", "ANA");
    Abre(tjeClienteEntrega, "00001", [this] {
        P().quCliente.Edit();
        P().quCliente.FieldByName("ENDERECO_ENTREGA").SetAsString("RUA NOVA, 10");
    }, true);
    EXPECT_EQ(titulo, "Dados de Entrega");
    EXPECT_EQ(grupo, QString::fromUtf8("Endereço de Entrega"));
    EXPECT_EQ(Valor("select ENDERECO_ENTREGA from AUGC0301 where CODIGO_CLIENTE = '00001'").toString(), "RUA NOVA, 10");
    EXPECT_FALSE(P().quCliente.Active());
    Abre(tjeClienteCobranca, "00001", [this] {
        P().quCliente.Edit();
        P().quCliente.FieldByName("ENDERECO_COBRANCA").SetAsString("OUTRA");
    }, false);
    EXPECT_EQ(titulo, QString::fromUtf8("Dados de Cobrança"));
    EXPECT_NE(Valor("select coalesce(ENDERECO_COBRANCA, '') from AUGC0301").toString(), "OUTRA");
}

TEST_F(Endereco, RedespachoDevolveOComandoDoFornecedor)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00007', 'TRANSPORTES', 'T')");
    const QStringList antes = P().quPrestador.SQL;
    Abre(tjeFornecedor, "00007", [this] {
        P().quPrestador.Edit();
        P().quPrestador.FieldByName("FCIDADE").SetAsString("MARILIA");
    }, true);
    EXPECT_EQ(grupo, QString::fromUtf8("Endereço de Redespacho"));
    EXPECT_EQ(Valor("select FCIDADE from AUGC0501 where FCOD = '00007'").toString(), "MARILIA");
    EXPECT_EQ(P().quPrestador.SQL, antes);
    EXPECT_FALSE(P().quPrestador.Active());
}

} // namespace
