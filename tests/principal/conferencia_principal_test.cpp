// The main window as a user meets it: the menu map with its captions and sibling windows, start-up steps by
// company parameters, window requests, the archive copy, the restore's safety copy and the parameter search.
#include "principal_fixture.h"
#include "principal/uBackup.h"
#include "principal/uBancoDados.h"
#include "principal/uEmpresa.h"
#include "principal/uMenuPrincipal.h"
#include "core/uSessao.h"
#include "platform/os/Settings.h"
#include "platform/ui/Guard.h"
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QString>
#include <QStringList>

namespace {

class ConferenciaPrincipal : public PrincipalTeste {};

struct ItemMapaMenu {
    const char* nome;
    const char* caption;
    const char* pai;
    const char* irmao;   // "Xxx:window" for an item that opens a sibling package's window
    bool oculto;         // not visible at creation
};
const ItemMapaMenu mapaMenuConferencia[] = {
#include "conferencia_principal_menu.inc"
};

// Each item of the menu tables is in the menu with its caption, under its parent, visible or hidden as
// created; each item that opens a sibling window runs that package's window entry with the window's name.
TEST_F(ConferenciaPrincipal, MenuPrincipalItensLegendasEJanelasIrmas)
{
    QStringList falhas;
    for (const ItemMapaMenu& m : mapaMenuConferencia) {
        const ItemMenuPrincipal* it = ItemDaTabela(m.nome);
        if (!it) {
            falhas << QString("%1: missing").arg(m.nome);
            continue;
        }
        if (QString(it->caption) != QString(m.caption))
            falhas << QString("%1: caption \"%2\", expected \"%3\"").arg(m.nome, it->caption, m.caption);
        if (QString(it->pai).compare(m.pai, Qt::CaseInsensitive) != 0)
            falhas << QString("%1: under %2, expected %3").arg(m.nome, it->pai, m.pai);
        if (it->oculto != m.oculto)
            falhas << QString("%1: hidden %2, expected %3").arg(m.nome).arg(it->oculto).arg(m.oculto);
        const QString irmao = m.irmao;
        if (irmao.isEmpty())
            continue;
        // the start-up rebinds the purchase order to the module's own window; the customer contacts are
        // the module's own window too
        const QString propria = QString(m.nome) == "miPrincFornecOrdemCompra" ? "TfmComprasTorlan"
                                : QString(m.nome) == "miPrincClienteContato"  ? "TfmClienteContato"
                                                                               : QString();
        if (!propria.isEmpty()) {
            if (it->comando.tipo != TipoComando::Janela || QString(it->comando.alvo.classe) != propria)
                falhas << QString("%1: expected the window %2").arg(m.nome, propria);
            continue;
        }
        const QString sigla = irmao.section(':', 0, 0), janela = irmao.section(':', 1);
        const AlvoMenu& a = it->comando.alvo;
        if (it->comando.tipo != TipoComando::Irma || QString(a.codigo) != sigla || QString(a.janela) != janela)
            falhas << QString("%1: expected %2 \"%3\", has kind %4 %5 \"%6\" %7")
                          .arg(m.nome, sigla, janela)
                          .arg(int(it->comando.tipo))
                          .arg(a.codigo ? a.codigo : "", a.janela ? a.janela : "", a.classe ? a.classe : "");
    }
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << " items:\n" << falhas.join("\n").toStdString();
}

// The electronic-document status item follows the service invoice alone too; a CNAB letter other than "C" hides
// the bank-file items.
TEST_F(ConferenciaPrincipal, InicioItensPorParametroDaEmpresa)
{
    Empresa("NFE = 'N', NFSE = 'S', CXCNAB = 'X'");
    TfmPrincipal& j = Janela();
    EXPECT_TRUE(j.Menu.Encontrar("miPrincFaturamentoSituacaoNFe")->Visivel);
    EXPECT_FALSE(j.Menu.Encontrar("miPrincCRecCNAB")->Visivel);
    EXPECT_FALSE(j.Menu.Encontrar("miPrincCPagCNAB")->Visivel);
}

// An archive name that exists is refused, and the connection is open again afterwards.
TEST_F(ConferenciaPrincipal, CopiaDeSegurancaNomeExistenteRecusado)
{
    const QString existente = pasta.filePath("copia");
    QFile f(existente);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    TfmBackup janela;
    janela.cam->setText(existente);
    janela.edArquivo->setText(copia->Path());
    ui::Guard([&] { janela.bbSalvarClick(); });
    EXPECT_EQ(tela->LastMessage(), "Arquivo especificado em \"Salvar Como\" já existe. Cópia de Segurança abortada!");
    EXPECT_TRUE(dm->Database1.Connected());
}

// The archiver the installation names packs the file; the result is judged by the archive it leaves, and the
// connection is open again on every path.
TEST_F(ConferenciaPrincipal, CopiaDeSegurancaPeloArquivoQueOCompactadorDeixa)
{
    const struct {
        const char* script;   // the stand-in archiver ($4 is the archive's name)
        bool bancoExiste;
        const char* mensagem;
    } casos[] = {
        {": > \"$4.arj\"", true, "Cópia realizada com sucesso!"},
        {"exit 0", true, "Erro na realização da cópia!"},
        {": > \"$4.arj\"", false, "Localização do Arquivo inválida. Cópia de Segurança abortada!"},
    };
    int n = 0;
    for (const auto& c : casos) {
        const QString compactador = pasta.filePath(QString("compacta%1.sh").arg(n));
        QFile f(compactador);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("#!/bin/sh\n") + c.script + "\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        os::WriteSetting("Backup/Compactador", compactador);
        TfmBackup janela;
        janela.cam->setText(pasta.filePath(QString("copia%1").arg(n++)));
        janela.edArquivo->setText(c.bancoExiste ? copia->Path() : pasta.filePath("nao-existe.fdb"));
        tela->Clear();
        ui::Guard([&] { janela.bbSalvarClick(); });
        EXPECT_EQ(tela->LastMessage(), c.mensagem) << c.script;
        EXPECT_TRUE(dm->Database1.Connected()) << c.script;
        if (QString(c.mensagem).startsWith("Cópia realizada")) {
            EXPECT_EQ(janela.ProgressBar1->value(), 100);
        }
    }
}

// Customer 39 has the production package's data module created at start-up, and not the supplier one.
TEST_F(ConferenciaPrincipal, InicioCriaModuloDeDadosDaProducaoParaOCliente39)
{
    Empresa("UGESPECIFICOEMPRESA = 39");
    Janela();
    EXPECT_EQ(Chamadas("Mor3Pro70", "CriarDataPro").size(), 1);
    EXPECT_TRUE(Chamadas("Mor3For70", "CriarDataFor").isEmpty());
}

// The restore's safety copy is named by today's date.
TEST_F(ConferenciaPrincipal, CopiaDeSegurancaDoRestorePelaData)
{
    EXPECT_EQ(TfmBancoDados::NomeCopiaSeguranca(), QDate::currentDate().toString("ddMMyy") + ".Copy");
}

// The parameter search names no tab when nothing matches.
TEST_F(ConferenciaPrincipal, PesquisaDeParametroSemAchados)
{
    TfmEmpresa janela;
    janela.show();
    tela->AnswerText("zzqqxxww");
    const QString aviso = janela.Pesquisar();
    EXPECT_TRUE(aviso.startsWith("Registros Encontrados: 0.")) << aviso.toStdString();
    EXPECT_FALSE(aviso.contains("Aba(s)"));
}

// Window requests by code: the item runs and the record loads; a key-needing code without a key and an
// unknown code do nothing.
TEST_F(ConferenciaPrincipal, PedidoDeJanelaPorCodigo)
{
    TfmPrincipal& j = Janela();
    gravador->AnswerWith("Mor3Tec70", "ShowJanelaTec", {});
    gravador->AnswerWith("Mor3Tec70", "CarregaOrdemServico", {});
    gravador->AnswerWith("Mor3Fat70", "ShowJanelaFat", {});
    ui::Guard([&] { j.UGVerificaAberturaJanela("aatc01ao", "42"); });
    auto os = Chamadas("Mor3Tec70", "ShowJanelaTec");
    ASSERT_EQ(os.size(), 1);
    EXPECT_EQ(os[0].args.value(0).toString(), "fmAssOrdemServico");
    auto carrega = Chamadas("Mor3Tec70", "CarregaOrdemServico");
    ASSERT_EQ(carrega.size(), 1);
    EXPECT_EQ(carrega[0].args.value(0).toInt(), 42);

    gravador->Clear();
    ui::Guard([&] { j.UGVerificaAberturaJanela("AATC01AO", "   "); });
    ui::Guard([&] { j.UGVerificaAberturaJanela("XPTO", "1"); });
    EXPECT_TRUE(gravador->Calls().isEmpty());
    EXPECT_TRUE(tela->MessageTexts().isEmpty());

    ui::Guard([&] { j.UGVerificaAberturaJanela("ACEM1401E", ""); });   // needs no key
    auto entrada = Chamadas("Mor3Fat70", "ShowJanelaFat");
    ASSERT_EQ(entrada.size(), 1);
    EXPECT_EQ(entrada[0].args.value(0).toString(), "fmEntrada");
}

// "-openlogin": a request file without the user's name in front stays unread.
TEST_F(ConferenciaPrincipal, PedidoDeJanelaPeloArquivoDoUsuario)
{
    dm->ArgumentosLinhaComando = {"SISTEMA", "-openlogin"};
    TfmPrincipal& j = Janela();
    gravador->AnswerWith("Mor3Fat70", "ShowJanelaFat", {});
    const QString semPrefixo = sCaminhoSistema + "MorAutoExecucaoExterna.ini";
    const QString doUsuario = sCaminhoSistema + IbUserName + "MorAutoExecucaoExterna.ini";
    auto grava = [](const QString& caminho, const QStringList& linhas) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((linhas.join("\r\n") + "\r\n").toLatin1());
    };
    QFile::remove(doUsuario);
    grava(semPrefixo, {"[Janela]", "ACEM1401S", "[Chave]", ""});
    ui::Guard([&] { j.tiTempoTimer(); });
    EXPECT_TRUE(QFile::exists(semPrefixo));
    EXPECT_TRUE(gravador->Calls().isEmpty());
    QFile::remove(semPrefixo);
}

}   // namespace
