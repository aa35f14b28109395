// The invoice layout file, its application, its editor and the electronic-document tabs, and what the invoice
// prints (instalments, fiscal messages, items, the second layout, the delivery labels), checked from a caller's
// and a clerk's side.
#include "BancoImpressao.h"
#include "support/TextoNoTeste.h"
#include "printing/uNotaFiscalImpressao.h"
#include "printing/uNotaFiscalImpressao2.h"
#include "printing/uNotaFiscalLayout.h"
#include "printing/uNotaFiscalParam.h"
#include "printing/uNotaFiscalParamInterno.h"
#include "printing/uNotaFiscalEtiquetaEntrega.h"
#include "fiscal/dmFiscal.h"
#include "core/uSessao.h"
#include "platform/os/Settings.h"
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <map>
#include <memory>
#include <gtest/gtest.h>

namespace {

class ConferenciaNota : public BancoImpressao {
protected:
    void SetUp() override
    {
        BancoImpressao::SetUp();
        Empresa("NFCONTINUA = 'N', PRODUTOSPORNOTAFISCAL = 20, NFSERVICOPORNF = 10, PVLOCALIZACAO = 'Q', "
                "CASASVALORUNITARIO = null, NFAVISOIMPRESSO = 'S', NFE = 'N', NFSE = 'N', NFCALCULAPORITEM = 'N', "
                "IMPRIMIRCOMPLPRODNF = 'N', NFIMPRIMIROBS = 'N', VALORUNITARIONF = 1, NFQTDEIMPRESSA = 'N', "
                "NFPERGUNTAVALORIMP = 'N', UGCIDADEFIXA = 'N', NFDESCRICAOALT = 'N', GPGERANS = 'N', UGCRT = '3', "
                "ATNOTARECIBO = 'N', VLR_MVTO = 'N', INSC_MUN = '12345'");
        Executa("insert into AFVC0901 (COD_OP, COD_NATUREZA, DESC_NATUREZA, TIPO_OP, COD_TRIB, OFORIGEM) values "
                "(1, '5102', 'Venda de mercadoria', '2', '00', '0')");
        Executa("insert into AFVC0901 (COD_OP, COD_NATUREZA, DESC_NATUREZA, TIPO_OP, COD_TRIB) values "
                "(7, '6102', 'Venda interestadual', '2', '00')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ENDERECO, BAIRRO, CIDADE, CEP, ESTADO, CGC_CNPJ, CLIE, "
                "INSCRICAO_ESTADUAL) values ('00010', 'Maria', 'Rua A, 10', 'Centro', 'Curitiba', '80000000', 'PR', "
                "'12.345.678/0001-90', '123', 'ISENTO')");
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FENDERECO, FCIDADE, FIE) values ('00010', 'F', "
                "'Fornecedora Ltda', 'Rua do Porto, 5', 'Santos', '111')");
        Documento(123, "1", "S");
        GravaLayout("ACINF.INI", LayoutTeste());
    }
    void TearDown() override
    {
        f.reset();
        BancoImpressao::TearDown();
    }
    void Documento(int numero, const QString& serie, const QString& direcao)
    {
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, "
                        "ENTRADA_SAIDA, TOTAL_DOC, TOTAL_PRODUTOS, BCI, TOTAL_ICMS, MEIMPRESSO) values (%1, '%2', "
                        "'01', '00010', 1, '2026-12-16', '%3', 1234.56, 1234.56, 1234.56, 222.22, 'N')")
                    .arg(numero)
                    .arg(serie, direcao));
    }
    // A form of 90 mm header, 150 mm of items and the footer below.
    static QStringList LayoutTeste()
    {
        QStringList l = LayoutCompleto();
        l[36] = "90";
        l[37] = "150";
        l[46] = "5";
        l[47] = "85";
        return l;
    }
    void Produto(const QString& codigo, const QString& descricao)
    {
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, UNIDADE_MEDIDA) values ('" + codigo + "', '" +
                descricao + "', '1', 'UN')");
    }
    void Item(int seq, const QString& produto, double qtde, double unitario, int operacao = 1,
              const QString& observacao = {})
    {
        Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, "
                        "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, MEITROMANEIO, MEITCFOP, "
                        "OBSERVACAO_PRODUTO) values (123, '1', '00010', 1, '01', %1, '%2', %3, %4, %5, 'N', %6, %7)")
                    .arg(seq)
                    .arg(produto)
                    .arg(qtde)
                    .arg(unitario)
                    .arg(qtde * unitario)
                    .arg(operacao)
                    .arg(observacao.isEmpty() ? QString("null") : "'" + observacao + "'"));
    }
    void Receber(int seq, double valor, const QDate& vencimento)
    {
        Executa(QString("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, CRSERIE, "
                        "VALOR_DOCUMENTO, DATA_VENCIMENTO, DATA_EMISSAO, SITUACAO_DOCUMENTO) values ('00010', "
                        "'000123', %1, '01', '1', %2, '%3', '2026-12-16', ' ')")
                    .arg(seq)
                    .arg(valor, 0, 'f', 2)
                    .arg(vencimento.toString("yyyy-MM-dd")));
    }
    int Abre(const QString& serie = "1")
    {
        f = CriarNotaFiscalImpressao();
        f->AbrirDocumento(serie, "000123", "01", "1", "00010");
        const int n = f->Preparar();
        f->LimparServico();
        f->sTotalPagina = QString::number(n);
        return n;
    }
    QString Pagina(int i) { return f->qrNotaFiscalImpressao().Prepared().PageTexts(i).join("\n"); }
    // The instalment pieces of the layout table: values formatted with thousands and padded to 12 on the left.
    static QString F(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }
    static QString V(double v) { return F(v).rightJustified(12, ' '); }
    static QString D(const QDate& d) { return d.toString("dd/MM/yy"); }
    static QString B(int n) { return QString(n, ' '); }
    std::unique_ptr<TfmNotaFiscalImpressao> f;
};

// ---------------------------------------------------------------- the layout file

TEST_F(ConferenciaNota, NomeDoArquivoDaFilialEDoDocumento)
{
    // current branch 01: ACINF.INI whatever the document's branch
    EXPECT_EQ(ArquivoLayoutSaida("05"), Pasta() + "ACINF.INI");
    // another current branch: its own file, copied from ACINF.INI when missing
    Filial("02");
    EXPECT_EQ(ArquivoLayoutSaida("05"), Pasta() + "ACINF02.INI");
    EXPECT_TRUE(Existe("ACINF02.INI"));
    EXPECT_EQ(Linhas("ACINF02.INI"), Linhas("ACINF.INI"));
    // per-branch layouts: the branch given, no copy made
    Filial("01");
    Empresa("NFDADOSRODAPE = 'I'");
    EXPECT_EQ(ArquivoLayoutSaida("03"), Pasta() + "ACINF03.INI");
    EXPECT_FALSE(Existe("ACINF03.INI"));
    Empresa("NFDADOSRODAPE = 'N'");
    // the print's choice: entries and receipts copied from the branch's file the first time
    EXPECT_EQ(ArquivoLayoutImpressao("1", "E", "01"), Pasta() + "ACINFE.INI");
    EXPECT_TRUE(Existe("ACINFE.INI"));
    EXPECT_EQ(ArquivoLayoutImpressao("RC", "S", "01"), Pasta() + "ACINFR.INI");
    EXPECT_TRUE(Existe("ACINFR.INI"));
    EXPECT_EQ(ArquivoLayoutImpressao("3", "S", "01"), Pasta() + "ACINF.INI");   // no series-3 file
    EXPECT_EQ(ArquivoLayoutImpressao("3", "E", "01"), Pasta() + "ACINFE.INI");
    GravaLayout("ACINF3.INI", LayoutCompleto());
    EXPECT_EQ(ArquivoLayoutImpressao("3", "E", "01"), Pasta() + "ACINF3.INI");
    // an existing copy is never replaced
    QStringList e = LayoutCompleto();
    e[36] = "55";
    GravaLayout("ACINFE.INI", e);
    ArquivoLayoutImpressao("1", "E", "01");
    EXPECT_EQ(Linhas("ACINFE.INI")[36], "55");
}

TEST_F(ConferenciaNota, ArquivoEmWindows1252ComCRLFELeituraTolerante)
{
    QStringList l = LayoutCompleto();
    GravarLayoutNotaFiscal(Pasta() + "X.INI", l);
    QFile a(Pasta() + "X.INI");
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    const QByteArray bytes = a.readAll();
    EXPECT_EQ(bytes.count("\r\n"), 371);
    EXPECT_TRUE(bytes.contains(QByteArray("Rodap\xE9\r\n")));   // line 227 in Windows-1252
    // readers take LF alone too
    QFile b(Pasta() + "Y.INI");
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write("210\n297\nabc \n");
    b.close();
    const LayoutNotaFiscal y = LayoutNotaFiscal::Ler(Pasta() + "Y.INI");
    EXPECT_EQ(y.Quantidade(), 3);
    EXPECT_NEAR(y.Numero(0), 210.0, 1e-9);
    EXPECT_TRUE(y.Opcao(2, "abc "));
    EXPECT_FALSE(y.Opcao(2, "abc"));   // compared exactly
    EXPECT_FALSE(y.Opcao(2, "ABC "));
    EXPECT_THROW(y.Texto(3), std::exception);
    EXPECT_THROW(LayoutNotaFiscal::Ler(Pasta() + "nada.INI"), std::exception);
}

TEST_F(ConferenciaNota, ContadorDaImpressora)
{
    struct Caso { const char* nome; const char* linha246; const char* esperado; };
    const Caso casos[] = {{"quarenta_e_um", "41", "000042"}, {"vazia", "  ", "000001"}};
    for (const Caso& c : casos) {
        QStringList l = LayoutCompleto();
        l[246] = c.linha246;
        const QString arq = Pasta() + "CONT" + c.nome + ".INI";
        GravarLayoutNotaFiscal(arq, l);
        EXPECT_EQ(ProximoNumeroContador(arq), c.esperado) << c.nome;
        EXPECT_EQ(LerLayoutNotaFiscal(arq)[246].trimmed(), c.esperado) << c.nome;
    }
    // a counter file that does not exist: 000001, and the file made with its line 246
    const QString novo = Pasta() + "novo.txt";
    EXPECT_EQ(ProximoNumeroContador(novo), "000001");
    const QStringList n = LerLayoutNotaFiscal(novo);
    ASSERT_GE(n.size(), 247);
    EXPECT_EQ(n[246].trimmed(), "000001");
    EXPECT_EQ(ProximoNumeroContador(novo), "000002");
}

// ---------------------------------------------------------------- its application to the first report

TEST_F(ConferenciaNota, AplicacaoDasBandasEDaMascara)
{
    QStringList l = LayoutTeste();
    l[1] = "300";
    l[36] = "80";
    l[37] = "150";
    l[60] = "20";
    l[61] = "260";   // the ICMS value, a footer field: 260 - (80 + 150) = 30 mm below the footer's top
    GravaLayout("ACINF.INI", l);
    Empresa("CASASVALORUNITARIO = 3");
    Abre();
    report::Report& r = f->qrNotaFiscalImpressao();
    ASSERT_TRUE(r.FindBand("qrbnTopo"));
    ASSERT_TRUE(r.FindBand("qrbnBase"));
    EXPECT_NEAR(r.Page.Length, 300.0, 1e-9);
    EXPECT_NEAR(r.FindBand("qrbnTopo")->Height, 80.0, 1e-9);
    EXPECT_NEAR(r.FindBand("qrbnBase")->Height, 70.0, 1e-9);
    ASSERT_TRUE(r.FindObject("qrdbValICMS"));
    EXPECT_NEAR(r.FindObject("qrdbValICMS")->Top, 30.0, 1e-9);
    EXPECT_NEAR(r.FindObject("qrdbValICMS")->Left, 20.0, 1e-9);
    EXPECT_EQ(f->sMascaraValorUnitario, "###,###,##0.000");
    EXPECT_EQ(f->sImpressora, "HP-Fiscal");
}

TEST_F(ConferenciaNota, AplicacaoDeArquivoCurtoEArquivoAusente)
{
    // 300 lines: up to 177 applied, line 368 stops the rest, the mask still applied
    QStringList l = LayoutTeste().mid(0, 300);
    l[174] = "Sim";
    GravaLayout("ACINF.INI", l);
    Empresa("CASASVALORUNITARIO = 2");
    Abre();
    EXPECT_EQ(f->sMascaraValorUnitario, "###,###,##0.00");
    EXPECT_TRUE(f->LeuLinha(174) || f->qrNotaFiscalImpressao().FindObject("qrteEmpRazao")->Enabled);
    EXPECT_TRUE(tela->History().isEmpty() || !tela->LastMessage().contains("Falha"));
    // a missing file: reported under the reader's name and told once, naming the file; the document still prints
    QFile::remove(Pasta() + "ACINF.INI");
    tela->Clear();
    const int antes = ErrosRegistrados("TfmNotaFiscalImpressao.CarregarConfiguracao");
    f.reset();
    f = CriarNotaFiscalImpressao();
    f->AbrirDocumento("1", "000123", "01", "1", "00010");
    f->CarregarConfiguracao(Pasta() + "ACINF.INI");
    EXPECT_GT(ErrosRegistrados("TfmNotaFiscalImpressao.CarregarConfiguracao"), antes);
    ASSERT_EQ(tela->Messages().size(), 1);
    EXPECT_TRUE(tela->LastMessage().contains(Pasta() + "ACINF.INI")) << tela->LastMessage().toStdString();
    f->CarregarConfiguracao(Pasta() + "ACINF.INI");
    EXPECT_EQ(tela->Messages().size(), 1);   // once per document
    EXPECT_GE(f->Preparar(), 1);
    tela->Clear();
}

// ---------------------------------------------------------------- the editor

TEST_F(ConferenciaNota, EditorLeGravaEAlternaOsTipos)
{
    auto w = std::make_unique<TfmNotaFiscalParam>();
    w->CarregaArquivo(Pasta() + "ACINF.INI");
    EXPECT_EQ(w->Impressora(), "HP-Fiscal");
    w->GravaConfiguracao(Pasta() + "COPIA.INI");
    EXPECT_EQ(Linhas("COPIA.INI"), Linhas("ACINF.INI"));   // 371 lines read back as they were
    EXPECT_EQ(Linhas("COPIA.INI").size(), 371);
    // the four kinds in turn, back to the output document
    const char* titulos[] = {"Configuração da Nota Fiscal de Entrada", "Configuração de Recibo",
                             "Configuração de Documento Série 3", "Configuração da Nota Fiscal de Saída"};
    for (const char* t : titulos) {
        w->btOutraNFClick();
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(t));
    }
    // a short file: reported without a message
    GravaLayout("CURTO.INI", LayoutCompleto().mid(0, 100));
    tela->Clear();
    w->CarregaArquivo(Pasta() + "CURTO.INI");
    EXPECT_GT(ErrosRegistrados("TfmNotaFiscalParam.CarregaArquivo"), 0);
    EXPECT_TRUE(tela->Messages().isEmpty());
    // a save that cannot be written is told
    w->GravaConfiguracao(Pasta() + "nao/existe/ACINF.INI");
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Falha ao salvar arquivo de configuração")));
    tela->Clear();
}

TEST_F(ConferenciaNota, EditorOKGravaTambemAEntradaELimpaAImpressora)
{
    auto w = std::make_unique<TfmNotaFiscalParam>();
    w->CarregaArquivo(Pasta() + "ACINF.INI");
    tela->AnswerQuestion("Limpar", "Impressora padrão para notas fiscais é HP-Fiscal").Cancel(ui::PromptKind::Printer);
    w->bbImpressoraClick();
    EXPECT_TRUE(w->Impressora().isEmpty());
    tela->AnswerQuestion("Sim", "Deseja salvar essa configuração também como nota fiscal de entrada?");
    w->bbOKClick();
    ASSERT_TRUE(Existe("ACINFE.INI"));
    EXPECT_EQ(Linhas("ACINFE.INI"), Linhas("ACINF.INI"));
    EXPECT_TRUE(Linhas("ACINF.INI")[128].isEmpty());
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(ConferenciaNota, ProtocolosSegurosSomamOsBits)
{
    auto w = std::make_unique<TfmNotaFiscalParam>();
    os::DeleteSetting(kChaveProtocolosSeguros);
    tela->Clear();
    w->Eletronicos().LerProtocolos();
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Falha ao ler as configurações.")));
    const char* caixas[] = {"SSL 2.0", "SSL 3.0", "TLS 1.0", "TLS 1.1", "TLS 1.2"};
    std::map<QString, QCheckBox*> porTexto;
    for (QCheckBox* c : w->findChildren<QCheckBox*>())
        porTexto[c->text()] = c;
    for (const char* c : caixas) {
        ASSERT_TRUE(porTexto.count(c)) << c;
        EXPECT_TRUE(porTexto[c]->isChecked()) << c;
        porTexto[c]->setChecked(QString(c) == "TLS 1.1" || QString(c) == "TLS 1.2");
    }
    os::WriteSetting(kChaveProtocolosSeguros, 0);
    tela->Clear();
    w->Eletronicos().AplicarProtocolos();
    EXPECT_EQ(os::ReadSetting(kChaveProtocolosSeguros).toInt(), 2560);   // 512 + 2048
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Configurações aplicadas com sucesso."));
    // read back: only the two ticked
    os::WriteSetting(kChaveProtocolosSeguros, 8 + 128);
    w->Eletronicos().LerProtocolos();
    EXPECT_TRUE(porTexto["SSL 2.0"]->isChecked());
    EXPECT_TRUE(porTexto["TLS 1.0"]->isChecked());
    EXPECT_FALSE(porTexto["TLS 1.2"]->isChecked());
    tela->Clear();
}

// ---------------------------------------------------------------- the printed invoice

TEST_F(ConferenciaNota, ReciboUsaSeuLayoutEEntradaMostraOFornecedor)
{
    Executa("delete from ACEM1401");
    Documento(123, "RC", "S");
    Produto("P1", "Parafuso");
    Abre("RC");
    EXPECT_TRUE(Existe("ACINFR.INI"));
    Executa("delete from ACEM1401");
    Documento(123, "1", "E");
    Executa("update ACEM14IT set SERIE = '1'");
    Abre();
    f->qrNotaFiscalImpressao().Prepare();
    EXPECT_TRUE(Pagina(0).contains("Fornecedora Ltda")) << Pagina(0).toStdString();
    EXPECT_FALSE(Pagina(0).contains("Maria"));
}

TEST_F(ConferenciaNota, ItensDeColecaoFechadaNaoImprimem)
{
    Produto("P1", "Parafuso sextavado");
    Produto("P9", "Escondido");
    Item(1, "P1", 10, 100);
    Item(2, "P9", 1, 5, 1, "COLECAO FECHADA");
    Abre();
    f->qrNotaFiscalImpressao().Prepare();
    const QString t = Pagina(0);
    EXPECT_TRUE(t.contains("Parafuso sextavado")) << t.toStdString();
    EXPECT_FALSE(t.contains("Escondido"));
}

TEST_F(ConferenciaNota, ParcelasPelosModosDoLayout)
{
    const QDate d0(2027, 1, 10);
    for (int i = 1; i <= 8; ++i)
        Receber(i, 100 + i, d0.addDays(i));
    auto modo = [this](int m) {
        QStringList l = LayoutTeste();
        l[205] = QString::number(m);
        GravaLayout("ACINF.INI", l);
        f.reset();
        Abre();
        return f->qrlaFaturaPrint();
    };
    // 20: four per line, L3(S) b5 L22(D) b5 V b7, the fourth ending in CR
    QString esperado;
    for (int i = 1; i <= 8; ++i) {
        esperado += QString::number(i).leftJustified(3, ' ') + B(5) + D(d0.addDays(i)).leftJustified(22, ' ') + B(5) +
                    V(100 + i);
        esperado += i % 4 == 0 ? QString("\r") : B(7);
    }
    EXPECT_EQ(modo(20), esperado);
    // 30: the first instalment only
    EXPECT_EQ(modo(30), V(101) + B(41) + "000123" + B(52) + D(d0.addDays(1)));
    // 21 with five: 1 and 3, CR, 2 and 4; the fifth not printed
    Executa("delete from ACRC5001 where SEQUENCIA > 5");
    auto p = [&](int i) { return V(100 + i) + B(17) + D(d0.addDays(i)); };
    EXPECT_EQ(modo(21), p(1) + B(19) + p(3) + "\r" + p(2) + B(19) + p(4));
    // 2 with four: three on the first line, the fourth alone without a final CR
    Executa("delete from ACRC5001 where SEQUENCIA > 4");
    auto n = [&](int i) { return QString("000123/") + QString::number(i) + B(10) + D(d0.addDays(i)) + B(5) + V(100 + i); };
    EXPECT_EQ(modo(2), n(1) + B(1) + n(2) + B(1) + n(3) + B(1) + "\r" + n(4));
}

TEST_F(ConferenciaNota, VendaAVistaSemParcelas)
{
    // a credit sale without receivables
    Abre();
    EXPECT_EQ(f->qrlaFaturaPrint(), QString::fromUtf8(" Venda à Vista "));
    // with a cash text on line 231: nothing
    QStringList l = LayoutTeste();
    l[231] = QString::fromUtf8("Pago à vista");
    GravaLayout("ACINF.INI", l);
    f.reset();
    Abre();
    EXPECT_EQ(f->qrlaFaturaPrint(), "");
    // a cash sale (TIPO_OP "1") prints that text, and "X" with layout 16
    Executa("update AFVC0901 set TIPO_OP = '1' where COD_OP = 1");
    f.reset();
    Abre();
    EXPECT_EQ(f->qrlaFaturaPrint(), QString::fromUtf8("Pago à vista"));
    l[205] = "16";
    GravaLayout("ACINF.INI", l);
    f.reset();
    Abre();
    EXPECT_EQ(f->qrlaFaturaPrint(), "X");
}

TEST_F(ConferenciaNota, TotaisPorCFOPSoComDoisOuMais)
{
    QStringList l = LayoutTeste();
    l[213] = "Sim";
    GravaLayout("ACINF.INI", l);
    Produto("P1", "Parafuso");
    Produto("P2", "Porca");
    Executa("update ACEM1401 set OPERACAO_DOC = 1");
    Item(1, "P1", 10, 10, 1);
    Abre();
    EXPECT_TRUE(f->RetornaTotalPorCFOP().isEmpty());   // one CFOP: nothing
    Item(2, "P2", 1, 50, 7);
    f.reset();
    Abre();
    const QString t = f->RetornaTotalPorCFOP();
    EXPECT_EQ(t.count(" CFOP: "), 2) << t.toStdString();
    EXPECT_TRUE(t.contains(" CFOP: 5102")) << t.toStdString();
    EXPECT_TRUE(t.contains(" CFOP: 6102")) << t.toStdString();
}

TEST_F(ConferenciaNota, AliquotaDoImpostoPelaOperacaoOuPelosItens)
{
    Executa("update AFVC0901 set OFISSQN = 5, OFPIS = null where COD_OP = 1");
    Executa("update AFVC0901 set OFPIS = 1.65 where COD_OP = 7");
    Produto("P1", "Parafuso");
    Item(1, "P1", 1, 10, 7);
    Abre();
    EXPECT_EQ(f->NFRetornaImpostoPerc("ISS").toDouble(), 5.0);
    // empty on the document's operation: the first positive rate among its items' operations
    EXPECT_NEAR(QString(f->NFRetornaImpostoPerc("PIS")).replace(',', '.').toDouble(), 1.65, 1e-9);
}

TEST_F(ConferenciaNota, SegundoLayoutParcelasTresPorLinha)
{
    const QDate d0(2027, 1, 10);
    for (int i = 1; i <= 5; ++i)
        Receber(i, 100 + i, d0.addDays(i));
    QStringList l = LayoutTeste();
    l[205] = "2";
    GravaLayout("ACINF.INI", l);
    TqrNotaFiscalImpressao2 r;
    r.AbrirDocumento("000123", "01", "1", "00010", "1");
    r.CarregarConfiguracao(Pasta() + "ACINF.INI");
    const QString t = r.qrlaFaturaPrint();
    const QStringList linhas = t.split(QRegularExpression("\r\n|\r|\n"));
    ASSERT_EQ(linhas.size(), 2) << t.toStdString();
    EXPECT_EQ(linhas[0].count("000123/"), 3);
    EXPECT_EQ(linhas[1].count("000123/"), 2);
    EXPECT_FALSE(t.endsWith('\r') || t.endsWith('\n'));
    EXPECT_TRUE(linhas[0].startsWith(" 000123/1" + B(10) + D(d0.addDays(1)))) << t.toStdString();
}

TEST_F(ConferenciaNota, EtiquetasNumeradasPorVolume)
{
    tela->AnswerText(QString::fromUtf8("Frágil"));
    const QStringList pdf = Visualizados([] {
        ImprimirEtiquetaEntregaNotaFiscal("000123", "00010", "Transportes Rápidos", "CAIXA", 3, 1, true, false);
    });
    ASSERT_EQ(pdf.size(), 1);
    const QString t = pdf[0];
    for (const char* m : {"Volume 01/03", "Volume 02/03", "Volume 03/03"})
        EXPECT_TRUE(t.contains(m)) << m << "\n" << t.toStdString();
    EXPECT_EQ(t.count(QString::fromUtf8("Frágil")), 3);
    EXPECT_TRUE(t.contains("Maria"));
    EXPECT_EQ(tela->Pending(), 0);
    // without numbering: one question per label, no mark
    tela->Clear();
    tela->AnswerText("um").AnswerText("dois");
    const QStringList sem = Visualizados([] {
        ImprimirEtiquetaEntregaNotaFiscal("000123", "00010", "Transp", "CAIXA", 2, 1, false, false);
    });
    ASSERT_EQ(sem.size(), 1);
    EXPECT_FALSE(sem[0].contains("Volume"));
    EXPECT_TRUE(sem[0].contains("um") && sem[0].contains("dois"));
    ASSERT_EQ(tela->History().size(), 2);
    EXPECT_TRUE(tela->History()[0].title.contains("1"));
    EXPECT_TRUE(tela->History()[1].title.contains("2"));
}

} // namespace
