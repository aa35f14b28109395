// The invoicing window's tools: the invoices it lists (a range, a multiple pick), the header fields' edits, the
// labels, the cheque tool's exchange file, the message in the body, the serial-number commands and the tax view.
#include "BancoNotaFiscal.h"
#include "invoicing/uNotaFiscal.h"
#include "invoicing/uServicosImpressaoNotaFiscal.h"
#include "core/uJanelasModulo.h"
#include "sales/dmVendas.h"
#include "platform/db/Errors.h"
#include "platform/os/Settings.h"
#include "platform/os/Station.h"
#include "platform/siblings/Siblings.h"
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

namespace {

// Each case seeds invoice headers through Nota, loads them with NFSelecionaLote so that
// regras->qnota holds the rows, and then calls one command and checks the query, the tables or the
// last message on tela. Dialog answers are queued on tela before the command runs, because the
// command takes them while it executes. Callbacks such as EscolheDocumentoSaida and PesquisaGeral
// take the place of the pickers. The label services and the settings outlive a case, so the cases
// that change them put values back by hand.
class Ferramentas : public BancoNotaFiscal {
public:
    // Inserts one outgoing header dated today for customer 00001 and operation 2. extra is glued
    // to the column list and valores to the value list, so each must start with a comma and both
    // must name the same number of columns, as in ", FRETE" with ", 5".
    void Nota(int numero, const QString& serie, const QString& filial = "01", const QString& extra = {},
              const QString& valores = {})
    {
        // A single arg() fills the lowest marker left, so extra takes %1 and the number %2; the
        // three-string call then fills %3 to %5 in one pass.
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, "
                        "ENTRADA_SAIDA%1) values (%2, '%3', '%4', '00001', 2, current_date, 'S'%5)")
                    .arg(extra)
                    .arg(numero)
                    .arg(serie, filial, valores));
    }
    // Walks the loaded invoices in query order and gives them as "1/01 2/E1". The numbers come out
    // without leading zeros, no rows give an empty string, and the cursor is left at the end.
    QString Lista()
    {
        QStringList l;
        for (regras->qnota.First(); !regras->qnota.Eof(); regras->qnota.Next())
            l << regras->qnota.FieldByName("DOCUMENTO").AsString() + "/" + regras->qnota.FieldByName("SERIE_DOC").AsString();
        return l.join(" ");
    }
    // Number 2 exists three times, as E1 and 02 in branch 01 and as 01 in branch 02, so a filter
    // that ignores series or branch shows up in the list.
    void Lote()
    {
        Nota(1, "01");
        Nota(2, "E1");
        Nota(2, "02");
        Nota(3, "S1");
        Nota(4, "01");
        Nota(2, "01", "02");
    }
};

// With no series given, 01, E1 and S1 are listed but 02 is not. Branch 02's invoice 2 and number
// 4, beyond the range, stay out too.
TEST_F(Ferramentas, SelecionarLoteLimitaSerieEFilial)
{
    Lote();
    regras->NFSelecionaLote("000001", "000003", "01", {}, {});
    EXPECT_EQ(Lista(), "1/01 2/E1 3/S1");
    regras->NFSelecionaLote("000001", "000003", "01", "E1", {});
    EXPECT_EQ(Lista(), "2/E1");
    // A series holding quotes has to be compared as plain text: it equals no invoice's series, so
    // the list is empty instead of holding the range.
    regras->NFSelecionaLote("000001", "000003", "01", "01' or '1'='1", {});
    EXPECT_EQ(Lista(), "");
    // Five characters are refused where the six-character numbers above are accepted, and the
    // abort comes with a message.
    EXPECT_THROW(regras->NFSelecionaLote("12345", "000003", "01", {}, {}), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Nota fiscal inválida!");
    // the three boxes of the command, with the company's code as branch
    tela->AnswerText("000001").AnswerText("000004").AnswerText("");
    // The empty third answer leaves the series open, so 2/02 is still left out while the wider
    // range brings in 4/01.
    regras->miSelecionaLoteClick();
    EXPECT_EQ(Lista(), "1/01 2/E1 3/S1 4/01");
}

// The picks are matched by number, series and branch together: 2/02 is listed here, while 2/E1 and
// branch 02's 2/01 are not. The picked invoice of series F is dropped.
TEST_F(Ferramentas, SelecaoMultiplaGuardaAsChavesEscolhidas)
{
    Lote();
    Nota(5, "F");
    // Invoice 4 is loaded first so that the picks can be seen to replace the list, not add to it.
    regras->NFSelecionaLote("000004", "000004", "01", {}, {});
    QList<QStringList> escolhas{{"000001", "01", "01"}, {"000002", "02", "01"}, {"000005", "F", "01"}};
    // The command keeps calling this until it returns false, so three picks take four calls.
    regras->EscolheDocumentoSaida = [&](DocumentoEscolhido& d) {
        if (escolhas.isEmpty())
            return false;
        const QStringList e = escolhas.takeFirst();
        d.documento = e[0], d.serie = e[1], d.filial = e[2];
        return true;
    };
    regras->SeleoMltipla1Click();
    EXPECT_EQ(Lista(), "1/01 2/02");
    // The picks are used up, so the first call returns false; with no key gathered the former list
    // has to stay.
    regras->SeleoMltipla1Click();   // cancelled at once
    EXPECT_EQ(Lista(), "1/01 2/02");
}

// Covers what the header fields do while edited: codes shown as words, the total following the
// freight, and the plate following the carrier.
TEST_F(Ferramentas, CamposDoCabecalho)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FPLACA) values ('00005', 'TRANSP X', 'T', 'ABC1234')");
    Nota(1, "01", "01", ", FRETE, TOTAL_DOC, OPERACAOP", ", 5, 100, 'ca'");
    regras->NFSelecionaLote("000001", "000001", "01", {}, {});
    db::Query& n = regras->qnota;
    EXPECT_EQ(n.FieldByName("OPERACAOP").DisplayText(), "Cancelada");
    EXPECT_EQ(n.FieldByName("ENTRADA_SAIDA").DisplayText(), "Saída");
    n.Edit();
    // The total moves by the difference between the new and the old freight: 100 - 5 + 10 = 105.
    n.FieldByName("FRETE").SetText("10");
    EXPECT_DOUBLE_EQ(n.FieldByName("TOTAL_DOC").AsFloat(), 105);
    EXPECT_DOUBLE_EQ(n.FieldByName("FRETE").AsFloat(), 10);
    // Text that is not a number aborts before the total is touched, so it is still 105.
    EXPECT_THROW(n.FieldByName("FRETE").SetText("1x"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Valor 1x inválido.");
    EXPECT_DOUBLE_EQ(n.FieldByName("TOTAL_DOC").AsFloat(), 105);
    // Setting the carrier copies its FPLACA into DATA_BALANCO, the column that holds the plate on
    // the invoice.
    n.FieldByName("TRANSPORTADORA").SetAsString("00005");
    EXPECT_EQ(n.FieldByName("DATA_BALANCO").AsString(), "ABC1234");
    // a carrier without a plate leaves none: the invoice does not print the former carrier's
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00006', 'TRANSP Y', 'T')");
    n.FieldByName("TRANSPORTADORA").SetAsString("00006");
    EXPECT_EQ(n.FieldByName("DATA_BALANCO").AsString(), "");
    // A null OPERACAOP reads as "OK", while an ENTRADA_SAIDA code that is not known reads as
    // "Desconhecido".
    n.FieldByName("OPERACAOP").Clear();
    n.FieldByName("ENTRADA_SAIDA").SetAsString("X");
    EXPECT_EQ(n.FieldByName("OPERACAOP").DisplayText(), "OK");
    EXPECT_EQ(n.FieldByName("ENTRADA_SAIDA").DisplayText(), "Desconhecido");
    // The recomputed total must reach the table and not just the edit buffer.
    n.Post();
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_DOC from ACEM1401 where DOCUMENTO = 1").toDouble(), 105);
}

// Both label services are replaced by recorders that write their arguments as one line, so the
// choice of service and the volume rules can be compared as text.
TEST_F(Ferramentas, EtiquetasComOsArgumentosDeCadaComando)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00005', 'TRANSP X', 'T')");
    Nota(1, "01", "01", ", TRANSPORTADORA, ESPECIE, VOLUME", ", '00005', 'CAIXA', 0");
    regras->NFSelecionaLote("000001", "000001", "01", {}, {});
    QStringList chamadas;
    TServicosImpressaoNotaFiscal& s = ServicosImpressaoNotaFiscal();
    // The services object is shared, so its functions are kept here and put back before the
    // results are compared.
    const auto classicaAntes = s.ImprimirEtiquetaEntrega;
    const auto modeloAntes = s.ImprimirEtiquetaEntrega64;
    s.ImprimirEtiquetaEntrega = [&](const QString& d, const QString& c, const QString& t, const QString& e, int v, int p,
                                    bool pede, bool endereco) {
        chamadas << QString("classica %1 %2 %3 %4 %5 %6 %7 %8").arg(d, c, t, e).arg(v).arg(p).arg(pede).arg(endereco);
    };
    s.ImprimirEtiquetaEntrega64 = [&](const QString& d, const QString& c, const QString& t, const QString& e, int v,
                                      int p, const QString& m, bool endereco) {
        chamadas << QString("modelo %1 %2 %3 %4 %5 %6 %7 %8").arg(d, c, t, e).arg(v).arg(p).arg(m).arg(endereco);
    };
    Empresa("UGOUTROSRELATORIOS = 'N'");   // the classic labels (a new database chooses the model's)
    regras->EtiquetaEntrega(false, false);
    // The first argument set to true makes the command ask for the volumes; the -3 typed here
    // reaches the service as 1.
    tela->AnswerNumber(-3).AnswerQuestion("Sim", "Deseja informar Volumes?");
    regras->EtiquetaEntrega(true, false);
    regras->EtiquetaEntrega(false, true);
    // With 'S' the same command goes to ImprimirEtiquetaEntrega64 instead.
    Empresa("UGOUTROSRELATORIOS = 'S'");
    regras->EtiquetaEntrega(false, false);
    s.ImprimirEtiquetaEntrega = classicaAntes;
    s.ImprimirEtiquetaEntrega64 = modeloAntes;
    // The number after CAIXA is the volume. The invoice holds 0: the classic label passes it on as
    // 0 when nothing is asked, but the model's label raises it to 1.
    EXPECT_EQ(chamadas, (QStringList{"classica 000001 00001 TRANSP X CAIXA 0 1 0 0",
                                     "classica 000001 00001 TRANSP X CAIXA 1 1 1 0",
                                     "classica 000001 00001 TRANSP X CAIXA 0 1 0 1",
                                     "modelo 000001 00001 TRANSP X CAIXA 1 0 Individual 0"}));
    // With the query closed there is no invoice to label, so the command aborts.
    regras->qnota.Close();
    EXPECT_THROW(regras->EtiquetaEntrega(false, false), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Selecione uma nota fiscal válida!");
}

// A shell script plays the cheque program. It copies the exchange file and notes its permissions,
// since the file is gone by the time the test could read it.
TEST_F(Ferramentas, ArquivoDaImpressoraDeChequeSoDoDonoESomeAoFim)
{
    Nota(1, "01");
    regras->NFSelecionaLote("000001", "000001", "01", {}, {});
    const QString pasta = os::ProgramFolder();
    const QString copia = pasta + "/copia.ini";
    const QString script = pasta + "/cheque.sh";
    {
        // The block closes the script before it is started; a file still open for writing can be
        // refused execution and may not be fully written.
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // %1 is the program folder and %2 the copy; the %a meant for stat survives because arg()
        // replaces numbered markers only.
        f.write(QString("#!/bin/sh\ncp \"%1/MorCheque.Ini\" \"%2\"\nstat -c %a \"%1/MorCheque.Ini\" > \"%1/modo.txt\"\n")
                    .arg(pasta, copia)
                    .toUtf8());
    }
    QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    os::WriteSetting("NotaFiscal/ProgramaCheque", script);
    regras->ImpressoraCheque1Click();
    const QString arquivo = os::ProgramFile("MorCheque.Ini");
    // The program runs alongside the test, so the removal is awaited for up to ten seconds with
    // events still being handled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(arquivo); }, 10000));
    QFile modo(pasta + "/modo.txt");
    ASSERT_TRUE(modo.open(QIODevice::ReadOnly));
    // 600 means that the owner alone may read and write the file, which carries the database
    // password.
    EXPECT_EQ(modo.readAll().trimmed(), "600");
    QFile c(copia);
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    // The file is Latin-1 with CRLF line ends, and each label line is followed by its value line.
    const QStringList linhas = QString::fromLatin1(c.readAll()).split("\r\n");
    ASSERT_GE(linhas.size(), 14);
    EXPECT_EQ(linhas.mid(0, 5), (QStringList{"[Banco_Dados]", IbServerName, QString::fromUtf8("[Nome_Usuário]"), IbUserName,
                                             "[Senha]"}));
    EXPECT_EQ(linhas[5], IbPassword);
    EXPECT_EQ(linhas.mid(6, 8), (QStringList{"[Documento]", "000001", QString::fromUtf8("[Código_Cliente]"), "00001",
                                             QString::fromUtf8("[Série]"), "01", "[Filial]", "01"}));
    // With this setting off the password's value line is empty. The file is written directly here,
    // with no program started that would lead to its removal.
    os::WriteSetting("NotaFiscal/ChequeComSenha", false);
    regras->GeraArquivoTextoImpressoraCheque("000001", "01", "01", "00001");
    QFile g(arquivo);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(g.readAll()).split("\r\n").value(5), "");
    g.close();
    // Removed by hand so that the last check can tell that a failed start leaves no file behind.
    QFile::remove(arquivo);
    os::WriteSetting("NotaFiscal/ChequeComSenha", true);
    os::WriteSetting("NotaFiscal/ProgramaCheque", pasta + "/nao_existe.exe");
    EXPECT_THROW(regras->ImpressoraCheque1Click(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Programa não encontrado: " + pasta + "/nao_existe.exe");
    EXPECT_FALSE(QFile::exists(arquivo));
    os::WriteSetting("NotaFiscal/ProgramaCheque", "MorCheque.Exe");
}

// The message picked in the search is stored on the invoice by its code, the first of the three
// columns asked for.
TEST_F(Ferramentas, MensagemNoCorpoENumerosDeSerie)
{
    Nota(1, "01");
    regras->NFSelecionaLote("000001", "000001", "01", {}, {});
    bool escolhe = true;
    regras->PesquisaGeral = [&](int, const QStringList& campos, QStringList& r) {
        EXPECT_EQ(campos, (QStringList{"CODIGO", "DESCRICAO", "mensagem_1"}));
        // The row is filled in even when the search is cancelled, so it is the returned value that
        // decides.
        r = {"4", "MSG", "L1"};
        return escolhe;
    };
    regras->MensagemnoCorpo1Click();
    EXPECT_EQ(Valor("select MGCODIGOCORPO from ACEM1401 where DOCUMENTO = 1").toString(), "4");
    // Cancelling does not keep the former message: the column goes back to null.
    escolhe = false;
    regras->MensagemnoCorpo1Click();
    EXPECT_TRUE(Valor("select MGCODIGOCORPO from ACEM1401 where DOCUMENTO = 1").isNull());

    // The recorder catches the call to the sibling module, so the test can read the arguments it
    // was given.
    siblings::Recorder r;
    r.AnswerWith("Mor3Out70", "NSDocumentoListagem", QVariant());
    regras->ComprovanteNdeSrie1Click();
    ASSERT_EQ(r.Calls().size(), 1);
    // The number goes out padded to six digits and the operation as text.
    EXPECT_EQ(r.Calls()[0].args, (QVariantList{"000001", "01", "01", "2", "00001", ""}));
}

// One group box serves two views, and the button swaps its title, its labels and which fields can
// be edited.
TEST_F(Ferramentas, ImpostosTrocaACaixaEHabilitaPelaOperacao)
{
    Nota(1, "01");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (9, '9', 'RETORNO')");
    AbrirJanelaModulo("TfmNotaFiscal", ModoJanela::PrimeiroUso, "Emissão de Nota Fiscal");
    ASSERT_NE(fmNotaFiscal, nullptr);
    TfmNotaFiscal& f = *fmNotaFiscal;
    auto* botao = f.findChild<QPushButton*>("bbOutrosDados");
    // The window has its own Regras, so the invoice is loaded there and not through the fixture's
    // regras.
    f.Regras.NFSelecionaLote("000001", "000001", "01", {}, {});
    botao->click();
    EXPECT_EQ(f.findChild<QGroupBox*>("gbOutrosDados")->title(), "Cálculo dos Impostos");
    EXPECT_EQ(botao->text(), "Dados Adicionais");
    EXPECT_EQ(f.findChild<QLabel*>("laTransportadora")->text(), "BCI");
    EXPECT_FALSE(f.findChild<QWidget*>("dbedTransportadora")->isEnabled());
    botao->click();
    EXPECT_EQ(f.findChild<QGroupBox*>("gbOutrosDados")->title(), "Dados Adicionais");
    EXPECT_EQ(botao->text(), "Impostos");
    // Each of the two clicks so far leaves its own log row, the way back included.
    EXPECT_EQ(Conta("select count(*) from ARQLOG where ACAO = 'Verificou impostos na Nota Fiscal' and TABELA = 'ACEM1401'"),
              2);
    // The loaded row still holds operation 2, so the invoice is selected again before the click;
    // under operation 9 the same fields become editable.
    Executa("update ACEM1401 set OPERACAO_DOC = 9");
    f.Regras.NFSelecionaLote("000001", "000001", "01", {}, {});
    botao->click();
    EXPECT_TRUE(f.findChild<QWidget*>("dbedTransportadora")->isEnabled());
    EXPECT_TRUE(f.findChild<QWidget*>("dbedPesoLiq")->isEnabled());
    // Without a loaded invoice the button only reports that none is selected.
    f.Regras.qnota.Close();
    botao->click();
    EXPECT_EQ(tela->LastMessage(), "Não há nota fiscal selecionada!");
    delete fmNotaFiscal;
}

} // namespace

namespace {

// The order found in the queue is opened in the sales module, and its additional note is then
// written through the editor callback.
TEST_F(Ferramentas, PedidoDaFilaEASuaObservacao)
{
    Pesquisa("00042");
    regras->AbrirPedidodeVenda1Click();
    EXPECT_EQ(dmVendas()->quVenda.FieldByName("NUMERO_PEDIDO").AsString(), "00042");
    Pesquisa("00042");
    regras->EditaObservacao = [](QString& texto) { texto = "ENTREGAR PELA MANHA"; };
    // Refusing the last note typed makes the text come from EditaObservacao alone.
    tela->AnswerQuestion("Não", "Deseja carregar a última observação digitada?");
    regras->miPVObsAdicClick();
    EXPECT_EQ(Valor("select VOTEXTO from AVEC85VO where VECODIGO = '00042'").toString(), "ENTREGAR PELA MANHA");
    // Nothing pending proves that the question was really asked.
    EXPECT_EQ(tela->Pending(), 0);
}

} // namespace
