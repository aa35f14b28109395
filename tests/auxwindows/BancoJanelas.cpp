#include "BancoJanelas.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include "platform/report/Export.h"
#include "reports/uVisualizadorRelatorio.h"
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>

namespace {

const QStringList linhasJanelas{
    "update EA set UGNSPORUNIDADE = 'S', UGNSESPECIFICO = '', NFBLOQUEARUFOPERACAO = 'N', NFTRANSACAO = 'N', "
    "OFCODIGOPADRAO = '', ESTADO = 'SP', PRAPLICACAO = 'S', PRCONTAGEM = 'S', PRLOTERESERVA = '' where CODIGO = '01'",
    "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('05102', '1', 'VENDA')",
    "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('01102', '5', 'COMPRA')",
};

} // namespace

void BancoJanelas::SetUp()
{
    ASSERT_TRUE(pasta.isValid());
    caminhoBanco = pasta.filePath("teste.fdb");
    ASSERT_TRUE(test::CopiaModeloNovo(caminhoBanco, linhasJanelas));
    tela = std::make_unique<ui::ScriptedInteraction>();
    tela->OnFailure = [](const QString& texto) { ADD_FAILURE() << texto.toStdString(); };
    gravador = std::make_unique<siblings::Recorder>();
    dm = test::AbreSessaoSysdba(pasta.path(), caminhoBanco);
    ASSERT_TRUE(dm->Database1.Connected());
    ASSERT_NE(dmOut, nullptr);
}

void BancoJanelas::TearDown()
{
    if (dm && dm->Database1.Connected()) {
        EXPECT_EQ(Conta("ARQLOGEXCEPT"), errosEsperados)
            << Valor("select list(EXCPROCEDIMENTO || ': ' || substring(EXCEXCECAO from 1 for 300), ' / ') "
                     "from ARQLOGEXCEPT")
                   .toString()
                   .toStdString();
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
    dm.reset();
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
    gravador.reset();
    tela.reset();
    bGravaLog = bDesligarMensagens = false;
    test::FechaConexoes();
}

void BancoJanelas::Executa(const QString& sql) { test::ExecOn(caminhoBanco, sql); }
QVariant BancoJanelas::Valor(const QString& sql) { return test::ScalarOn(caminhoBanco, sql); }

int BancoJanelas::Conta(const QString& tabela, const QString& condicao)
{
    return Valor("select count(*) from " + tabela + " " + condicao).toInt();
}

QStringList BancoJanelas::Coluna(const QString& sql)
{
    const QString lista = Valor("select list(x, '|') from (" + sql + ") as t(x)").toString();
    return lista.isEmpty() ? QStringList() : lista.split('|');
}

void BancoJanelas::Empresa(const QString& atribuicao)
{
    dm->quEmpresa.Close();
    Executa("update EA set " + atribuicao + " where CODIGO = '01'");
    dm->quEmpresa.Open();
}

void BancoJanelas::NaJanelaModal(std::function<void(QWidget*)> ve)
{
    QTimer::singleShot(0, [ve] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            ADD_FAILURE() << "no modal window";
            return;
        }
        ve(w);
        w->close();
    });
}

void BancoJanelas::Retrato(QWidget& janela, const QString& nome)
{
    const QString pasta = qEnvironmentVariable("MOR3_BUILD_DIR", QDir::tempPath()) + "/screenshots";
    QDir().mkpath(pasta);
    janela.grab().save(pasta + "/" + nome + ".png");
}

QStringList BancoJanelas::TextosDoVisualizador(const std::function<void()>& acao)
{
    QStringList textos;
    QTimer vigia;
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = dynamic_cast<TfmVisualizadorRelatorio*>(w); v && v->isVisible()) {
                report::PreparedReport& pr = v->Relatorio().Prepared();
                for (int i = 0; i < pr.PageCount(); ++i)
                    textos << pr.PageTexts(i);
                report::ExportPdf(pr, pasta.filePath(v->Relatorio().Name + ".pdf"));
                v->close();
            }
    });
    vigia.start();
    acao();
    vigia.stop();
    textos.removeAll(QString());
    return textos;
}
