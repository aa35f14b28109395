// The main window's first show by company parameters, its closing and connection commands, the hot keys
// and scripts/run.
#include "principal_fixture.h"
#include "catalogue/uGrade.h"
#include "products/uDmUG.h"
#include "sales/dmVendas.h"
#include "sales/uVendas.h"
#include "shared/uPrincipalLog.h"
#include "platform/os/Protect.h"
#include "platform/os/Settings.h"
#include "platform/db/db.h"
#include "platform/report/Printing.h"
#include <QTimer>
#include "core/uJanelasModulo.h"
#include "platform/ui/Guard.h"
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <map>
#include <string>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

namespace {

// One set of company columns and what the menu must look like after the first show. Items not
// listed are not checked, and an empty map skips its loop.
struct CasoParametro {
    const char* nome;
    const char* empresa;
    std::map<QString, bool> visiveis;      // item -> visible after FormShow
    std::map<QString, QString> captions;   // item -> caption
};

class ParametrosTeste : public PrincipalTeste, public ::testing::WithParamInterface<CasoParametro> {};

TEST_P(ParametrosTeste, PassosDoFormShow)
{
    const CasoParametro& c = GetParam();
    // The case "vazio" leaves the row as the template has it. Passing its empty text to Empresa
    // would build an update with nothing after "set", which is not valid SQL.
    if (*c.empresa)
        Empresa(c.empresa);
    TfmPrincipal& j = Janela();
    for (const auto& [item, visivel] : c.visiveis) {
        const TMenuModelo::Item* i = j.Menu.Encontrar(item);
        // Stops the case here when the item does not exist, since the next line reads through the
        // pointer.
        ASSERT_NE(i, nullptr) << item.toStdString();
        EXPECT_EQ(i->Visivel, visivel) << item.toStdString();
        // The model and the real menu action are checked apart, because a change made only in the
        // model would not be seen by the user.
        EXPECT_EQ(j.Acao(item)->isVisible(), visivel) << item.toStdString();
    }
    for (const auto& [item, caption] : c.captions)
        EXPECT_EQ(j.Menu.Encontrar(item)->Caption, caption) << item.toStdString();
}

// The cases work against "vazio". There the technicians' item reads "Técnicos" and the collection
// item "Coleção"; with TIPO_IMP = 'O' and PRMARCA = 'S' they read "Mecânicos" and "Marca". A new
// case needs a name of its own, made of letters, digits or underscores, because it becomes part of
// the test's name.
INSTANTIATE_TEST_SUITE_P(
    Casos, ParametrosTeste,
    ::testing::Values(
        CasoParametro{"vazio", "",
                      {{"miPrincFaturamentoSituacaoNFe", false}, {"miPrincTransCTe", false},
                       {"miCadastrodeRomaneio", false}, {"MiGrade", false}, {"miContabilidadeLalur", false},
                       {"MiCadastroEquipLoc", false}, {"miPrincATecPedido", false}, {"miPrincCRecCNAB", false},
                       {"miTiposdePagamento", false}, {"MiPredefinicaoPadrao", false}, {"MiBaixarUltimaVersao", false},
                       {"miPrincLFiscalReceitasGNRE", false}, {"MiFatOutrosRelatorios", true}},
                      {{"miPrincATecCadTecnico", "Técnicos"}, {"miPrincProdutosCadColecao", "Coleção"}}},
        CasoParametro{"documentos_eletronicos", "NFE = 'S', CTE = 'S', UGROMANEIO = 1, GNRE = 'S', NFCE = 'S'",
                      {{"miPrincFaturamentoSituacaoNFe", true}, {"miPrincTransCTe", true},
                       {"miCadastrodeRomaneio", true}, {"miPrincLFiscalReceitasGNRE", true},
                       {"miPrincLFiscal", true}, {"MiFatOutrosRelatorios", true}},
                      {}},
        CasoParametro{"oficina_e_marca", "TIPO_IMP = 'O', PRMARCA = 'S'", {},
                      {{"miPrincATecCadEquipamentos", "Veículos"}, {"miPrincATecCadTecnico", "Mecânicos"},
                       {"miPrincProdutosCadColecao", "Marca"}}},
        CasoParametro{"contratos_E", "ATOPCAOCONTRATO = 'E'",
                      {{"miPrincATecPedido", true}, {"miPrincATecCheckout", true}, {"miPrincATecContRenovacao", true},
                       {"miPrincATecEntradaEquip", true}, {"miPrincATecContCadMedidores", false},
                       {"MiCadastroEquipLoc", false}},
                      {}},
        CasoParametro{"contratos_C_e_Q", "ATOPCAOCONTRATO = 'C'",
                      {{"miPrincATecContCadMedidores", true}, {"miPrincATecPedido", false}}, {}},
        CasoParametro{"locacao_Q", "ATOPCAOCONTRATO = 'Q'", {{"MiCadastroEquipLoc", true}}, {}},
        CasoParametro{"internet_bandeiras_cnab", "UGINTERNET = 'S', AV_BANDEIRA = 'S', CXCNAB = 'C', PVITEMCOTADO = 'V'",
                      {{"miPrincProdutosEmbFrete", true}, {"miPrincOutroBanners", true}, {"miBandeiras", true},
                       {"miControledeBandeiras", true}, {"miPrincCRecCNAB", true}, {"miPrincCPagCNAB", true},
                       {"miPrincForOrcamentosPendentes", true}},
                      {}}),
    [](const auto& i) { return std::string(i.param.nome); });

using InicioTeste = PrincipalTeste;

TEST_F(InicioTeste, CotacaoDeCompraTemTresVariantesSoParaOCliente21)
{
    TfmPrincipal& j = Janela();
    EXPECT_TRUE(j.Menu.Filhos("miPrincFornecedorCotacao").isEmpty());
    // For other clients the item has no children and opens the quotation window itself.
    EXPECT_TRUE(Executar("miPrincFornecedorCotacao"));
    EXPECT_EQ(Chamadas("Mor3For70", "ShowJanelaFor")[0].args, QVariantList{"fmComprasCotacao"});
    // The menu is built with the window, so the window has to be made again to take in the new
    // company row.
    delete fmPrincipal;
    Empresa("UGESPECIFICOEMPRESA = 21");
    TfmPrincipal& k = Janela();
    ASSERT_EQ(k.Menu.Filhos("miPrincFornecedorCotacao").size(), 3);
    // With three children the item is just a submenu heading. Running it returns false, and the
    // quotation opens from one of the children.
    EXPECT_FALSE(k.Menu.Executar("miPrincFornecedorCotacao"));
    EXPECT_TRUE(Executar("MiCotacaoPonderada"));
    EXPECT_EQ(Chamadas("Mor3For70", "ShowJanelaFor").last().args, QVariantList{"fmComprasCotacaoPonderada"});
}

TEST_F(InicioTeste, PacotesIrmaosCriadosPorCliente)
{
    // With these two columns, showing the window creates the data of Mor3For70 and Mor3Tec70 once
    // each and leaves Mor3Pro70 alone.
    Empresa("UGESPECIFICOEMPRESA = 31, ATUTILIZACONTRATOS = 'E'");
    Janela();
    EXPECT_EQ(Chamadas("Mor3For70", "CriarDataFor").size(), 1);
    EXPECT_EQ(Chamadas("Mor3Tec70", "CriarDataTec").size(), 1);
    EXPECT_TRUE(Chamadas("Mor3Pro70", "CriarDataPro").isEmpty());
}

TEST_F(InicioTeste, ItensDeGradePorTipoDeCaracteristica)
{
    // Each entry is a complete list of values, put straight after the "values" of the insert.
    for (const char* linha : {"(1, 'COR')", "(2, 'TAMANHO')", "(3, 'VOLTAGEM')"})
        Executa(QString("insert into AUGC11CT (TPCODIGO, TPDESCRICAO) values ") + linha);
    Empresa("PRGRADE = 'M'");
    TfmPrincipal& j = Janela();
    j.Menu.Encontrar("MiGrade")->Visivel = true;   // as the permissions' reset shows it for PRGRADE "M"
    QStringList predef;
    for (TMenuModelo::Item* i : j.Menu.Filhos("MiPredefinicaoGrades"))
        predef << i->Nome;
    EXPECT_EQ(predef, (QStringList{"MiGradePreDef1", "MiGradePreDef2", "MiGradePreDef3", "MiPredefinicaoPadrao"}));
    // One item for each of the three types, plus the menu's fixed one.
    EXPECT_EQ(j.Menu.Filhos("MiCadCaracteristicas").size(), 4);
    // the item's hint is the type the grid register opens on
    dm->AdicionarParte("DmUG", std::make_unique<TDmUG>(*dm));
    int tipo = 0;
    QString titulo;
    // The grid register is modal, so the timer is queued before the item runs and reads the form
    // from inside its loop. If the form did not open, the early return leaves tipo at 0 and the
    // checks below fail without a crash.
    QTimer::singleShot(0, [&] {
        if (!FmGrade)
            return;
        tipo = FmGrade->Tipo();
        titulo = FmGrade->windowTitle();
        FmGrade->SetModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(Executar("MiGradePreDef2"));
    // The hint "2" of MiGradePreDef2 has become the register's type, and the type's description
    // ends its title.
    EXPECT_EQ(tipo, 2);
    EXPECT_EQ(titulo, "Configurador de TAMANHO");

    // A new window is needed here too, since the place and the captions of the items depend on the
    // client number.
    delete fmPrincipal;
    Empresa("PRGRADE = 'M', UGESPECIFICOEMPRESA = 53");
    TfmPrincipal& k = Janela();
    EXPECT_FALSE(k.Menu.Encontrar("MiGrade")->Visivel);
    EXPECT_EQ(k.Menu.Encontrar("MiGradePreDef1")->Pai, "miPrincProdutosCad");
    EXPECT_EQ(k.Menu.Encontrar("MiGradePreDef1")->Caption, "Configurador de COR");
    EXPECT_EQ(k.Menu.Encontrar("MiGradePreDef2")->Caption, "Grades de TAMANHO");
    EXPECT_EQ(k.Menu.Encontrar("MiGradeCaract3")->Caption, "VOLTAGEM");
    EXPECT_NE(k.Menu.Encontrar("miTiposdeCaracteristicasAux"), nullptr);
}

TEST_F(InicioTeste, PermissoesDoFormShowPeloModoDaEmpresa)
{
    // "M" rows apply in modes S and G, "P" rows in mode P, none in mode N
    copia->Exec("insert into AUGC71PE (PECODIGO, PEID, PEUSUARIO, PENOMEOBJETO, PEPERMISSAO) "
                "values (1, 'M', 'SYSDBA', 'miPrincFaturamentoNF', 'N')");
    copia->Exec("insert into AUGC71PE (PECODIGO, PEID, PEUSUARIO, PENOMEOBJETO, PEPERMISSAO, PENATIVO) "
                "values (2, 'P', 'SYSDBA', 'miPrincFaturamentoSaida', 'N', 'S')");
    // The two rows refuse different items, so each mode shows which kind of row it applied. Mode G
    // refuses miPrincFaturamentoNF, mode P refuses miPrincFaturamentoSaida and mode N refuses
    // neither.
    struct Caso { const char* modo; bool nfRecusada; bool saidaRecusada; };
    for (const Caso c : {Caso{"G", true, false}, Caso{"P", false, true}, Caso{"N", false, false}}) {
        Empresa(QString("UGPERMISSAOMENU = '%1'").arg(c.modo));
        TfmPrincipal& j = Janela();
        EXPECT_EQ(j.Menu.Encontrar("miPrincFaturamentoNF")->Recusado, c.nfRecusada) << c.modo;
        EXPECT_EQ(j.Menu.Encontrar("miPrincFaturamentoSaida")->Recusado, c.saidaRecusada) << c.modo;
        // The toolbar button has no permission row of its own here; it is disabled when the menu
        // item it stands for is refused.
        EXPECT_EQ(j.Menu.EncontrarBotao("ttNotaFiscal")->Habilitado, !c.nfRecusada) << c.modo;
        // Permissions are applied as the window is shown, so the next mode needs a new window.
        delete fmPrincipal;
    }
}

TEST_F(InicioTeste, TemporizadoresELogotipo)
{
    // The value '2' leaves the compatibility timer running, while '1' at the end of the test
    // leaves it off.
    Empresa("UGGERAL = '2'");
    TfmPrincipal& j = Janela();
    EXPECT_TRUE(j.tmrCompatibilidadeForms.Enabled());
    EXPECT_TRUE(j.TiAppMemory.Enabled());
    EXPECT_EQ(j.TiAppMemory.Interval(), 800000);
    EXPECT_FALSE(j.tiTempo.Enabled());
    EXPECT_TRUE(j.ImDefault->isVisible());
    EXPECT_FALSE(j.dbimLogotipo->isVisible());
    // only a master user changes the logo
    IbUserName = "JOAO";
    // sendEvent calls the handler directly, so the refusal is already on the scripted screen when
    // the next line reads it.
    QApplication::sendEvent(j.ImDefault, new QMouseEvent(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5),
                                                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    EXPECT_EQ(tela->LastMessage(), "Esta Opção é de uso exclusivo do usuário administrador");
    delete fmPrincipal;
    Empresa("UGGERAL = '1'");
    EXPECT_FALSE(Janela().tmrCompatibilidadeForms.Enabled());
}

TEST_F(InicioTeste, FecharPedeConfirmacaoComOPCAOLOGONC)
{
    Empresa("OPCAOLOGON = 'C'");
    TfmPrincipal& j = Janela();
    // The second argument is the question the answer belongs to. The "Sim" further down gives only
    // a part of that text.
    tela->AnswerQuestion("Não", "Tem certeza de que deseja fechar o sistema?");
    j.close();
    EXPECT_TRUE(j.isVisible());
    // The fixture starts the code at -1, so this shows that closing was not carried out.
    EXPECT_EQ(codigoEncerramento, -1);
    tela->AnswerQuestion("Sim", "fechar o sistema");
    j.close();
    // The closing function set by the fixture stores the code instead of ending the process, which
    // is why the test can go on and read it.
    EXPECT_EQ(codigoEncerramento, 0);
}

TEST_F(InicioTeste, ConectaEDesconectaSoAvisamQuandoNadaMuda)
{
    TfmPrincipal& j = Janela();
    // The connection is open already, so the click only gives a message. In the same way the first
    // disconnection changes the state and the status bar, and the second one only gives a message.
    j.ttConectaClick();
    EXPECT_EQ(tela->LastMessage(), "Usuário \"SYSDBA\" já conectado.");
    j.ttDesconectaClick();
    EXPECT_FALSE(dm->Database1.Connected());
    EXPECT_EQ(j.stPrincipal->Panels(1).Text(), "Desconectado");
    EXPECT_EQ(j.stPrincipal->Panels(2).Text(), "Desconexão:");
    j.ttDesconectaClick();
    EXPECT_EQ(tela->LastMessage(), "Usuário já desconectado.");
}

TEST_F(InicioTeste, PedidoDeAberturaPorCodigoEChave)
{
    TfmPrincipal& j = Janela();
    dm->AdicionarParte("Vendas", std::make_unique<TdmVendas>(*dm));
    // The code chooses the window and the key the record. The code is given in lower case here and
    // must still be recognised.
    j.UGVerificaAberturaJanela("avec8501", "000123");
    EXPECT_EQ(dmVendas()->quVenda.ParamByName("pcod").AsString(), "000123") << "the order loaded on the key";
    ASSERT_NE(fmVendas, nullptr);   // the order window, opened by its menu item
    EXPECT_TRUE(fmVendas->isVisible());
    // A key made of blanks counts as no key.
    j.UGVerificaAberturaJanela("ACEC1101", "  ");   // a key is needed: nothing
    j.UGVerificaAberturaJanela("AATC01AO", "abc");  // opens the window, loads nothing
    EXPECT_TRUE(Chamadas("Mor3Tec70", "CarregaOrdemServico").isEmpty());
    // Exactly one call, which comes from the third request; the one with the blank key opened
    // nothing.
    EXPECT_EQ(Chamadas("Mor3Tec70", "ShowJanelaTec").size(), 1);
    // the request file of "-openlogin", under the user's name
    dm->ArgumentosLinhaComando = {"SISTEMA", "-openlogin"};
    bAutoExecucaoExterna = true;
    // The file's name starts with the user's name, so a request reaches the user it was written
    // for. Its second line is the window's code, with no key.
    GravarLinhasArquivo(sCaminhoSistema + "SYSDBAMorAutoExecucaoExterna.ini", {"[Janela]", "ACEM1401E"});
    // The handler is called directly, so the test need not wait for the timer.
    j.tiTempoTimer();
    // The request file is removed once it has been read, so the next tick does not open the window
    // again. The timer stays on to pick up later requests.
    EXPECT_FALSE(QFile::exists(sCaminhoSistema + "SYSDBAMorAutoExecucaoExterna.ini"));
    EXPECT_EQ(Chamadas("Mor3Fat70", "ShowJanelaFat")[0].args, QVariantList{"fmEntrada"});
    EXPECT_TRUE(j.tiTempo.Enabled());
}

// ---------------------------------------------------------------- hot keys

TEST_F(InicioTeste, TeclasDeTodosOsUsuarios)
{
    TfmPrincipal& j = Janela();
    // Any user may use these keys, so the test runs them under a name that is not the master's.
    IbUserName = "JOAO";
    EXPECT_TRUE(j.TeclaAtalho(Qt::Key_Q, Qt::ControlModifier));
    EXPECT_TRUE(bGravaLog);
    // The same key switches the log off again, so bGravaLog is back to false afterwards.
    EXPECT_TRUE(j.TeclaAtalho(Qt::Key_Q, Qt::ControlModifier));
    EXPECT_FALSE(bGravaLog);
    EXPECT_EQ(tela->MessageTexts(), (QStringList{"Log de ARQUIVO ativado!", "Log de ARQUIVO desativado."}));
    // The history is emptied between keys, so each comparison sees the messages of its own key
    // alone.
    tela->Clear();
    // With a third decimal of 5, the number shows how both roundings treat a half: 2.345 must give
    // 2,35 in each, written with a decimal comma.
    tela->AnswerNumber(2.345);
    EXPECT_TRUE(j.TeclaAtalho(Qt::Key_1, Qt::ControlModifier));
    EXPECT_EQ(tela->MessageTexts(), (QStringList{"Arredondamento numérico: 2,35", "Arredondamento monetário: 2,35"}));
    tela->Clear();
    EXPECT_TRUE(j.TeclaAtalho(Qt::Key_V, Qt::ControlModifier));
    const QString versoes = tela->LastMessage();
    EXPECT_TRUE(versoes.startsWith("Versão Firebird:\r            "));
    EXPECT_TRUE(versoes.contains("Dialeto do Banco de Dados:3\r\rVersão dos arquivos atuais:"));
    // A package that is not on the disk keeps its line in the list and is marked as not found.
    EXPECT_TRUE(versoes.contains("\r Mor3Tra70.Bpl: não encontrado"));
    EXPECT_FALSE(versoes.contains("DravePreview"));
    EXPECT_TRUE(j.TeclaAtalho(Qt::Key_Y, Qt::ControlModifier));
    EXPECT_TRUE(tela->LastMessage().startsWith("Fuso Horário("));
    EXPECT_TRUE(tela->LastMessage().contains("Caminho Configurações:"));
    EXPECT_TRUE(j.TeclaAtalho(Qt::Key_B, Qt::ControlModifier));
    EXPECT_TRUE(tela->LastMessage().startsWith("Usuários Conectados("));
    // exact modifiers: Shift or Alt with Ctrl is another key
    EXPECT_FALSE(j.TeclaAtalho(Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier));
    // The 1 of the numeric keypad arrives with KeypadModifier, so it does not count as Ctrl+1.
    EXPECT_FALSE(j.TeclaAtalho(Qt::Key_1, Qt::ControlModifier | Qt::KeypadModifier));
}

TEST_F(InicioTeste, TeclasDoMestreNaoFazemNadaParaOutrosUsuarios)
{
    TfmPrincipal& j = Janela();
    IbUserName = "JOAO";
    // The key press returns false for each of these. The empty history and call list below show
    // that nothing was asked, shown or sent to a sibling either.
    for (int tecla : {Qt::Key_S, Qt::Key_E, Qt::Key_P, Qt::Key_L, Qt::Key_D, Qt::Key_U, Qt::Key_I})
        EXPECT_FALSE(j.TeclaAtalho(tecla, Qt::ControlModifier)) << tecla;
    EXPECT_FALSE(j.TeclaAtalho(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_TRUE(gravador->Calls().isEmpty());
    EXPECT_FALSE(bDetectarErroSQL);

    // The user's name is read at each key press, so changing the global is enough and the window
    // need not be made again.
    IbUserName = "SYSDBA";
    EXPECT_TRUE(j.TeclaAtalho(Qt::Key_E, Qt::ControlModifier));
    EXPECT_EQ(tela->LastMessage(), "Log de SQL ativado!");
    bool leitorAberto = false;
    // The timer is queued before the key because the reader may hold the call until it is closed.
    // It notes whether the reader is visible and then closes it.
    QTimer::singleShot(0, [&] {
        leitorAberto = FmPrincipalLog && FmPrincipalLog->isVisible();
        if (FmPrincipalLog)
            FmPrincipalLog->Close();
    });
    EXPECT_TRUE(j.TeclaAtalho(Qt::Key_L, Qt::ControlModifier));
    EXPECT_TRUE(leitorAberto) << "the trace reader";
    // Ctrl+S with Shift or Alt is refused for the master as well, since the modifiers must match
    // exactly.
    EXPECT_FALSE(j.TeclaAtalho(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_FALSE(j.TeclaAtalho(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier));
}

// The master's developer tools: Ctrl+U writes an update object's four statements behind the security word,
// Ctrl+D the data-dictionary file of each table of the catalogue that a data-module query reads.
TEST_F(InicioTeste, FerramentasDoMestreGravamOsArquivos)
{
    TfmPrincipal& j = Janela();
    IbUserName = "SYSDBA";
    // A query built by hand with two fields, so the files written later have known contents. It
    // must be registered with the data module below, because that is where both tools look for
    // queries and their update objects.
    db::Query quTeste(&dm->Database1, &dm->IBTransaction1, "quTeste");
    quTeste.SetSQLText("select TPCODIGO, TPDESCRICAO from AUGC11CT Tp order by TPCODIGO");
    quTeste.AddField("TPCODIGO", db::FieldType::ftInteger).Required = true;
    quTeste.AddField("TPDESCRICAO", db::FieldType::ftString, 100).DisplayLabel = QString::fromUtf8("Descrição");
    db::UpdateSQL usTeste;
    usTeste.DeleteSQL = {"delete from AUGC11CT", "where TPCODIGO = :OLD_TPCODIGO"};
    usTeste.RefreshSQL = {"select * from AUGC11CT where TPCODIGO = :TPCODIGO"};
    usTeste.InsertSQL = {"insert into AUGC11CT (TPCODIGO, TPDESCRICAO) values (:TPCODIGO, :TPDESCRICAO)"};
    usTeste.ModifySQL = {"update AUGC11CT set TPDESCRICAO = :TPDESCRICAO where TPCODIGO = :OLD_TPCODIGO"};
    quTeste.UpdateObject = &usTeste;
    dm->RegistrarDataSet(quTeste);
    // Takes the query out of the data module when the test ends, even if it ends early. It is
    // declared after quTeste and so is destroyed before it, which means the module does not keep a
    // reference to a query that is gone.
    struct Remove {
        TdmGlobal* dm;
        db::Query& q;
        ~Remove() { dm->RemoverDataSet(q); }
    } remove{dm, quTeste};
    os::WriteSetting("Software/Drave/Mor3/Atualizacao/SenhaZerarVersao", "palavra");
    // a wrong word: nothing more is asked, nothing written
    tela->AnswerPassword("outra");
    ui::Guard([&] { j.TeclaAtalho(Qt::Key_U, Qt::ControlModifier); });
    // Just the password prompt: the name of the update object was not asked for.
    EXPECT_EQ(tela->History().size(), 1);
    tela->Clear();
    // The answers are used in the order of the prompts, first the security word and then the
    // update object's name.
    tela->AnswerPassword("palavra").AnswerText("usTeste");
    ui::Guard([&] { j.TeclaAtalho(Qt::Key_U, Qt::ControlModifier); });
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    // Pairs each file ending with the statement it must hold. The files are named after the update
    // object, for example usTeste_Del.sql.
    const struct {
        const char* sufixo;
        QStringList linhas;
    } arquivos[] = {{"_Del.sql", usTeste.DeleteSQL}, {"_Ref.sql", usTeste.RefreshSQL}, {"_Ins.sql", usTeste.InsertSQL},
                    {"_Upd.sql", usTeste.ModifySQL}};
    for (const auto& a : arquivos)
        EXPECT_EQ(LerLinhasArquivo(sCaminhoSistema + "usTeste" + a.sufixo), a.linhas) << a.sufixo;

    // The catalogue row ties the table AUGC11CT to its title. Without it the dictionary would
    // leave the table out, even though quTeste reads it.
    Executa("insert into AUGC90CY (CYCODIGO, CYID, CYNOME, CYTABELA) values (1, 'P', 'Tipos de Contato', 'AUGC11CT')");
    EXPECT_TRUE(j.TeclaAtalho(Qt::Key_D, Qt::ControlModifier));
    EXPECT_TRUE(bGerarDicionarioDados);
    // After the heading comes one line per field with label, name, type, size and whether it is
    // required. TPCODIGO has no label of its own, so its name appears twice, and being required it
    // ends in S; TPDESCRICAO shows its label, the size 100 and N.
    EXPECT_EQ(LerLinhasArquivo(sCaminhoSistema + "Entidade/AUGC11CT.txt"),
              (QStringList{"Entidade: AUGC11CT - Tipos de Contato", "TPCODIGO;TPCODIGO;Integer;0;S",
                           QString::fromUtf8("Descrição;TPDESCRICAO;String;100;N")}));
}

// "Impre&ssoras": the printer chosen in the set-up dialog is the one the session's prints go to.
TEST_F(InicioTeste, ImpressorasEscolheAImpressoraDaSessao)
{
    Janela();
    // The chosen printer is kept outside the fixture, so it is noted here and put back at the end;
    // otherwise later tests would start with this test's choice.
    const QString antes = report::SelectedPrinter();
    ui::PrintOptions escolhida;
    escolhida.Printer = "Impressora Teste";
    tela->AnswerPrinter(escolhida);
    EXPECT_TRUE(Executar("miPrincOutroImpressora"));
    EXPECT_EQ(report::SelectedPrinter(), "Impressora Teste");
    // Cancelling the dialog keeps the printer chosen before, and the item still counts as run.
    tela->Cancel(ui::PromptKind::Printer);
    EXPECT_TRUE(Executar("miPrincOutroImpressora"));
    EXPECT_EQ(report::SelectedPrinter(), "Impressora Teste");
    report::SetSelectedPrinter(antes);
    EXPECT_TRUE(tela->Messages().isEmpty()) << tela->LastMessage().toStdString();
}

// The implementation checklist is the manual check list: its items are texts, never a statement.
TEST_F(InicioTeste, CheckListImplantacaoMostraOsItensSemRodarComoSQL)
{
    TfmPrincipal& j = Janela();
    IbUserName = "SYSDBA";
    // The setting holds a hash of the code, not the code itself, and what is typed at the prompt
    // is checked against it.
    os::WriteSetting("Principal/CodigoCheckList", os::HashPassword("4321", 1000));
    tela->AnswerPassword("4321").AnswerChecks({});
    EXPECT_TRUE(j.TeclaAtalho(Qt::Key_I, Qt::ControlModifier));
    ASSERT_FALSE(tela->History().isEmpty());
    const ui::Shown& lista = tela->History().last();
    // The last thing shown must be the list with its check boxes, not a message about an error.
    EXPECT_EQ(lista.kind, ui::PromptKind::Checks);
    EXPECT_EQ(lista.title, QString::fromUtf8("CheckList Implantação"));
    EXPECT_EQ(lista.items.value(0), "Firebird 2.5");
    // The list also has a heading for the branch, made from the number and name in the company
    // row.
    EXPECT_TRUE(lista.items.contains("***Filial 01 - EMPRESA 01"));
    EXPECT_TRUE(tela->Messages().isEmpty()) << tela->LastMessage().toStdString();
}

TEST_F(InicioTeste, ConsultaDigitadaRecusaAlteracoesESoLe)
{
    TfmPrincipal& j = Janela();
    // Presses Ctrl+S inside the guard, so that a refused statement's abort does not end the test.
    // The SQL text has to be scripted before each call.
    auto consulta = [&j] { ui::Guard([&j] { j.TeclaAtalho(Qt::Key_S, Qt::ControlModifier); }); };
    // This is a plain select, but the word "delete" in its literal is enough to have it refused:
    // the check goes by the text, not by the kind of statement.
    tela->AnswerText("select CODIGO from EA where NOME <> 'delete'");
    consulta();
    EXPECT_EQ(tela->LastMessage(), "Sem Permissão");
    tela->AnswerText("select NOME from EA where CODIGO = '01'");
    consulta();
    EXPECT_EQ(tela->LastMessage(), "Retorno:\rEMPRESA 01");
    // the read-only transaction: a statement that would write fails and changes nothing
    tela->AnswerText("insert into AUGC11CT (TPCODIGO, TPDESCRICAO) values (9, 'X')");
    consulta();
    EXPECT_TRUE(tela->LastMessage().startsWith("Falha ao realizar pesquisa:\r"));
    EXPECT_EQ(Valor("select count(*) from AUGC11CT").toInt(), 0);
    // Messages are switched off for this statement, so the query's state is checked instead. The
    // flag is global and must be switched back on afterwards.
    bDesligarMensagens = true;
    tela->AnswerText("delete from AUGC11CT");
    consulta();
    bDesligarMensagens = false;
    EXPECT_EQ(dm->QuTransSel.Active(), false);
}

TEST_F(InicioTeste, TeclaPeloFiltroNaoConsomeATecla)
{
    TfmPrincipal& j = Janela();
    // The edit belongs to the central panel and is destroyed with the window.
    auto* edit = new QLineEdit(j.paCentral);
    edit->show();
    // Counts the key presses that get as far as the edit and lets them continue by returning
    // false.
    struct Contador : QObject {
        int teclas = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress)
                ++teclas;
            return false;
        }
    } contador;
    edit->installEventFilter(&contador);
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier);
    QApplication::sendEvent(edit, &tecla);
    EXPECT_TRUE(bGravaLog);
    // The shortcut ran once and the edit still received the key. Had the window's filter consumed
    // it, the count would be 0.
    EXPECT_EQ(contador.teclas, 1);
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Log de ARQUIVO ativado!"});
}

// ---------------------------------------------------------------- scripts/run

TEST(ScriptRun, SobeAJanelaPrincipalComOBancoDeDemonstracao)
{
    // Both folders come from the environment. Without them the test is skipped, since it could not
    // find the script or the built program.
    const QString fonte = qEnvironmentVariable("MOR3_SOURCE_DIR");
    const QString build = qEnvironmentVariable("MOR3_BUILD_DIR");
    if (fonte.isEmpty() || build.isEmpty())
        GTEST_SKIP() << "MOR3_SOURCE_DIR/MOR3_BUILD_DIR not set (run through CTest)";
    QTemporaryDir pasta;
    const QString captura = build + "/principal_run.png";
    // A picture left by an earlier run would satisfy the checks below even if this run drew
    // nothing.
    QFile::remove(captura);
    QProcess p;
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert("BUILD_DIR", build);
    amb.insert("MOR3_OFFSCREEN", "1");
    // The path lies in a new temporary folder where no database exists, so finding the file
    // afterwards shows that the run created it.
    amb.insert("MOR3_DEMO_DB", pasta.filePath("demo/DEMO.FDB"));
    amb.insert("MOR3_CAPTURA_PRINCIPAL", captura);
    amb.remove("DISPLAY");
    p.setProcessEnvironment(amb);
    // Error output is joined to the normal output, so the failure messages below show both.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(fonte + "/scripts/run", {});
    // Waits up to ten minutes, which leaves time to create the database as well as to show the
    // window.
    ASSERT_TRUE(p.waitForFinished(600000));
    const QString saida = QString::fromUtf8(p.readAll());
    EXPECT_EQ(p.exitCode(), 0) << saida.toStdString();
    EXPECT_TRUE(saida.contains("fmPrincipal exibida")) << saida.toStdString();
    EXPECT_TRUE(QFile::exists(pasta.filePath("demo/DEMO.FDB")));
    QImage imagem(captura);
    // Checked before the width, so a missing or unreadable picture is reported with its path and
    // not as a width of 0.
    ASSERT_FALSE(imagem.isNull()) << captura.toStdString();
    EXPECT_GE(imagem.width(), 1000);
}

} // namespace
