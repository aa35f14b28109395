/*
 * Gives each printing case a database file, a data module connected to it and a layout file, all
 * in one temporary folder. Rows are written on a separate connection, while the code being tested
 * reads through the data module, so the helpers that change company parameters also close and
 * reopen the company record. SetUp installs session globals that TearDown takes back. Reports are
 * checked by their text, taken from each viewer while the action that opened it is still running.
 */
#include "BancoImpressao.h"
#include "printing/uNotaFiscalLayout.h"
#include "fiscal/dmFiscal.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include "core/uExcecao.h"
#include "platform/report/ApoioRelatorio.h"
#include "reports/uVisualizadorRelatorio.h"
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTime>

void BancoImpressao::SetUp()
{
    ASSERT_TRUE(pasta.isValid());
    caminhoBanco = pasta.filePath("teste.fdb");
    // the branches, and the fixture's own rows after them
    const QStringList linhas = linhasDoModelo.Recolhe({}, [this] {
        // With no where clause, this must come before the insert of branch 02, or it would rename
        // that one as well.
        Executa("update EA set NOME = 'Matriz', CICCGC = '12.345.678/0001-90', NFDADOSRODAPE = 'N'");
        Executa("insert into EA (CODIGO, NOME, CICCGC, NFDADOSRODAPE) "
                "values ('02', 'Filial Sul', '12.345.678/0002-70', 'N')");
        LinhasDeTodoCaso();
    });
    ASSERT_TRUE(test::CopiaModeloNovo(caminhoBanco, linhas));
    test::PreparaSessao(pasta.path());
    sCaminhoAcinf = Pasta();
    dDataInicializacao = QDateTime(QDate(2026, 12, 16), QTime(8, 30));
    iVersaoFB = 30;
    iNivelLog = 0;
    tela = std::make_unique<ui::ScriptedInteraction>();
    // A failure reported by the scripted interaction fails the case without stopping it, so later
    // checks still run.
    tela->OnFailure = [](const QString& f) { ADD_FAILURE() << f.toStdString(); };
    SetFuncaoEncerramento([](int) {});
    dm = std::make_unique<TdmGlobal>();
    dmGlobal = dm.get();
    dm->AdicionarParte("Fiscal", std::make_unique<TdmFiscal>(*dm));
    // The connection handlers are removed before Open, so the steps they hold do not run and the
    // case starts from a bare connection.
    dm->Database1.BeforeConnect = nullptr;
    dm->Database1.AfterConnect = nullptr;
    dm->Database1.DatabaseName = caminhoBanco;
    dm->Database1.Params = test::EmbeddedParams();
    dm->Database1.Open();
    IbUserName = "SYSDBA";
    Filial("01");
    GravaLayout("ACINF.INI", LayoutCompleto());
}

void BancoImpressao::TearDown()
{
    SetFuncaoEncerramento(nullptr);
    // Cleared only while it still points to this fixture's module, and before the reset, since
    // afterwards the comparison could no longer recognise it.
    if (dmGlobal == dm.get())
        dmGlobal = nullptr;
    dm.reset();
    tela.reset();
    sCaminhoAcinf.clear();
    // These are globals; a case that turns one on would otherwise change how the next case
    // behaves.
    bGravaLog = bDesligarMensagens = bDetectarErroSQL = false;
}

void BancoImpressao::Executa(const QString& sql)
{
    if (!linhasDoModelo.Guarda(sql))
        test::ExecOn(caminhoBanco, sql);
}

QVariant BancoImpressao::Valor(const QString& sql)
{
    return test::ScalarOn(caminhoBanco, sql);
}

void BancoImpressao::EmpresaDaNota()
{
    Empresa("NFCONTINUA = 'N', PRODUTOSPORNOTAFISCAL = 20, NFSERVICOPORNF = 10, PVLOCALIZACAO = 'Q', "
            "CASASVALORUNITARIO = null, NFAVISOIMPRESSO = 'S', NFE = 'N', NFSE = 'N', NFCALCULAPORITEM = 'N', "
            "IMPRIMIRCOMPLPRODNF = 'N', NFIMPRIMIROBS = 'N', VALORUNITARIONF = 1, NFQTDEIMPRESSA = 'N', "
            "NFPERGUNTAVALORIMP = 'N', UGCIDADEFIXA = 'N', NFDESCRICAOALT = 'N', GPGERANS = 'N', UGCRT = '3', "
            "ATNOTARECIBO = 'N', VLR_MVTO = 'N', INSC_MUN = '12345'");
}

// The order matters: the branch is noted first, then the record is closed and the reading
// transaction committed, so that the reopened record is read in a new transaction that can see the
// update. With the session on 02, Empresa("NFE = 'S'") changes both 01 and 02 and reopens 02.
void BancoImpressao::Empresa(const QString& atribuicao)
{
    const QString filial = dm->FilialAtual();
    dm->quEmpresa.Close();
    if (dm->IBTransaction1.InTransaction())
        dm->IBTransaction1.Commit();
    Executa("update EA set " + atribuicao);
    Filial(filial);
}

// An unknown code raises nothing here: the query simply opens with no record.
void BancoImpressao::Filial(const QString& codigo)
{
    dm->quEmpresa.Close();
    dm->quEmpresa.SetSQLText("select * from EA where CODIGO = '" + codigo + "'");
    dm->quEmpresa.Open();
}

// Adds one entry for each line the layout describes, so an entry's position is its line number
// counted from 0. The fixed values are then set by position, which needs at least 228 lines.
QStringList BancoImpressao::LayoutCompleto()
{
    QStringList l;
    for (const LinhaLayout& d : LinhasLayoutNotaFiscal()) {
        switch (d.tipo) {
        case TipoLinha::mm: l << "0"; break;
        case TipoLinha::Flag10: l << "0"; break;
        case TipoLinha::Verdade: l << "False"; break;
        case TipoLinha::Inteiro: l << "0"; break;
        default: l << QString(); break;
        }
    }
    l[0] = "210";
    l[1] = "297";
    l[128] = "HP-Fiscal";
    l[157] = "Liberation Sans";
    l[158] = "9";
    l[205] = "7";
    l[227] = QString::fromUtf8("Rodapé");
    return l;
}

void BancoImpressao::GravaLayout(const QString& nome, const QStringList& linhas)
{
    GravarLayoutNotaFiscal(Pasta() + nome, linhas);
}

QStringList BancoImpressao::Linhas(const QString& nome) const
{
    return LerLayoutNotaFiscal(Pasta() + nome);
}

bool BancoImpressao::Existe(const QString& nome) const
{
    return QFile::exists(Pasta() + nome);
}

int BancoImpressao::ErrosRegistrados(const QString& rotina)
{
    return Valor("select count(*) from ARQLOGEXCEPT where EXCPROCEDIMENTO = '" + rotina + "'").toInt();
}

// The action must run an event loop while its viewer shows, as a modal window does, because the
// viewers are read from a timer. Two reports in turn are saved as visto1 and visto2 and give two
// texts in that order.
QStringList BancoImpressao::Visualizados(const std::function<void()>& acao, QList<int>* paginas)
{
    QStringList textos;
    QTimer vigia;
    vigia.setInterval(10);
    int n = 0;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* v = dynamic_cast<TfmVisualizadorRelatorio*>(t); v && v->isVisible()) {
                textos << apoio::Texto(v->SalvarRelatorio(Pasta() + "visto" + QString::number(++n), 8));
                if (paginas)
                    *paginas << v->UltimaPagina();
                // Comes last, once text and page are taken. It must also hide the viewer, or the
                // next tick would read the same report again.
                v->bbSair->click();
            }
    });
    vigia.start();
    acao();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return textos;
}
