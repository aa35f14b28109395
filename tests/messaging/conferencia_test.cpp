// The mail account file and its settings window held against what a user sees: the seven lines an account
// needs to send, as the settings list them, and a TLS caption the list does not have; the document files of the
// fiscal-books export by model, series and freight, its partner records by width and its product and item
// records; the letter-paper editor's one window.
#include "BancoMensagens.h"
#include "core/uSessao.h"
#include "messaging/Uemaileditorhtml.h"
#include "messaging/Uemailsmtp.h"
#include "messaging/Uexportaarquivos.h"
#include "platform/ui/Edits.h"
#include <QCheckBox>
#include "platform/db/Errors.h"
#include "shared/uConfigEmail.h"
#include <QComboBox>
#include <QRadioButton>
#include <QTextEdit>

namespace conferencia_mensagens {

using mensagens_teste::BancoMensagens;

email::TConfigEmail ContaExemplo()
{
    email::TConfigEmail c;
    c.SetValor(email::lRemetente, "loja@empresa.com.br");
    c.SetValor(email::lSMTP, "smtp.empresa.com.br");
    c.SetValor(email::lUsuarioConta, "usuario");
    c.SetValor(email::lSenhaConta, "s3nha");
    c.SetValor(email::lContentType, "text/html");
    c.SetValor(email::lPorta, "587");
    c.SetValor(email::lTLS, "TLS Explícito");
    c.SetValor(email::lNomeRemetente, "Loja");
    c.SetValor(email::lPapelCarta, "/papel/carta.html");
    c.SetValor(email::lUsarCnfOutlook, "N");
    c.SetValor(email::lTempoEntreDisparos, "5");
    return c;
}

// Each of the lines 1, 3, 7, 9, 12, 14 and 16 emptied alone leaves the account unable to send; the others do not.
TEST(ConfContaEmail, AsSeteLinhasObrigatorias)
{
    for (int linha = 0; linha < email::kLinhasConfigEmail; ++linha) {
        email::TConfigEmail f = ContaExemplo();
        f.SetValor(linha, "  ");
        const bool obrigatoria = linha == 1 || linha == 3 || linha == 7 || linha == 9 || linha == 12 || linha == 14 ||
                                 linha == 16;
        EXPECT_EQ(f.Completa(), !obrigatoria) << linha;
    }
}

// A TLS caption that the list does not have leaves the box empty, and "Salvar" then refuses the account.
TEST_F(BancoMensagens, ConferenciaLegendaTLSDesconhecidaRecusadaAoSalvar)
{
    const QString arquivo = Pasta() + "CfgEmail.ini";
    email::TConfigEmail estranha = ContaExemplo();
    estranha.SetValor(email::lTLS, "TLS 9");
    ASSERT_TRUE(email::GravarConfigEmail(arquivo, estranha));
    sArqConfigGlobal = arquivo;
    TFmEmailSMTP f;
    f.CarregarCfgEmail(arquivo);
    EXPECT_EQ(f.findChild<QComboBox*>("cbTLS")->currentIndex(), -1);
    EXPECT_THROW(f.btSalvarClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Campos marcados são obrigatório para envio de e-mail através de SMTP"));
    EXPECT_EQ(email::LerConfigEmail(arquivo).Valor(email::lTLS), "");
    sArqConfigGlobal.clear();
}

// ------------------------------------------------------------------ document files of the fiscal-books export

class ConfExportacao : public BancoMensagens {
protected:
    // The records of a file of the export folder, each split into its fields.
    std::vector<QStringList> Registros(const QString& nome)
    {
        std::vector<QStringList> r;
        const QString texto = QString::fromLatin1(LeArquivo(Pasta() + "faturamento_exportacao/" + nome));
        for (const QString& linha : texto.split("\r\n", Qt::SkipEmptyParts)) r.push_back(linha.split(','));
        return r;
    }
    static const QStringList* Documento(const std::vector<QStringList>& r, const QString& numero)
    {
        for (const auto& l : r)
            if (l.value(0) == numero) return &l;
        return nullptr;
    }
};

// Stock source, March 2024. Exits 1-5 by model 01, 55, 02, 57 and 99 (series 1 or 10), exit 6 of series 03 left
// out; entries 11-13 by model 02, 01 and 8B.
TEST_F(ConfExportacao, DocumentosPorModeloSerieEFrete)
{
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, COD_NATUREZA, CTA_CONTABIL, ICMS) values (1, '2', '05102', '123', 18)");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, COD_NATUREZA, CTA_CONTABIL, ICMS) values (5, '1', '01102', '45', 12)");
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO) values ('01', '30 DIAS')");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, PESSOA_FISICAOUJURIDICA, CGC_CNPJ, INSCRICAO_ESTADUAL) values "
            "('00007', 'CLIENTE SETE', 'J', '12.345.678/0001-90', '110.042.490.114')");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FJUR_FIS, FCNPJ_CIC, FIE) values ('00008', 'F', 'FORNECEDOR OITO', "
            "'F', '123.456.789-09', 'ISENTO')");
    const struct { int doc; const char* es; const char* serie; const char* modelo; const char* frete; int op; const char* parceiro; } docs[] = {
        {1, "S", "1", "01", "C", 1, "00007"}, {2, "S", "10", "55", "2", 1, "00007"}, {3, "S", "1", "02", "", 1, "00007"},
        {4, "S", "1", "57", "F", 1, "00007"}, {5, "S", "1", "99", "1", 1, "00007"}, {6, "S", "03", "01", "", 1, "00007"},
        {11, "E", "1", "02", "", 5, "00008"}, {12, "E", "1", "01", "1", 5, "00008"}, {13, "E", "1", "8B", "", 5, "00008"},
    };
    for (const auto& d : docs)
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, ENTRADA_SAIDA, "
                        "MEMODELO, FRETE1_2, TOTAL_DOC, TAB_VENC) values (%1, '%2', '01', '%3', %4, '2024-03-04', '%5', '%6', "
                        "'%7', 1234.5, '01')")
                    .arg(d.doc).arg(d.serie, d.parceiro).arg(d.op).arg(d.es, d.modelo, d.frete));
    TfmExportaArquivos f;
    f.show();
    f.findChild<ui::DateEdit*>("mdEXPDataINI")->SetText("01/03/24");
    f.findChild<ui::DateEdit*>("mdEXPDataFIN")->SetText("31/03/24");
    for (const char* c : {"ckFornecedores", "ckClientes", "ckDocItens"}) f.findChild<QCheckBox*>(c)->setChecked(false);
    f.findChild<QRadioButton*>("rdFaturamento")->setChecked(true);
    f.btnExpTXTClick();
    EXPECT_TRUE(tela->MessageTexts().contains(QString("Arquivo de exportação gerado com sucesso: [%1].")
                                                  .arg(Pasta() + "faturamento_exportacao/SAIDAS.EXP")))
        << tela->MessageTexts().join(" | ").toStdString();

    const auto saidas = Registros("SAIDAS.EXP");
    EXPECT_EQ(saidas.size(), 5u) << "series 03 is left out";
    // number, model code, series field, freight indicator (an empty mode, C and F count as 0) in fields 1, 7, 6, 52
    const struct { const char* numero; const char* modelo; const char* serie; const char* frete; } esperadoSaida[] = {
        {"00001", "\"NF\"", "\"1    \"", "0"}, {"00002", "\"Nf-e\"", "\"10   \"", "2"},
        {"00003", "\"CF\"", "\"1    \"", "0"}, {"00004", "\"CTR\"", "\"1    \"", "0"},
        {"00005", "\"NF\"", "\"1    \"", "1"},
    };
    for (const auto& e : esperadoSaida) {
        SCOPED_TRACE(e.numero);
        const QStringList* r = Documento(saidas, e.numero);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->size(), 86);
        EXPECT_EQ(r->value(6), e.modelo);
        EXPECT_EQ(r->value(5), e.serie);
        EXPECT_EQ(r->value(51), e.frete);
        EXPECT_EQ(r->value(67), QString("\"%1\"").arg(e.frete));
    }
    const auto entradas = Registros("ENTRADAS.EXP");
    ASSERT_EQ(entradas.size(), 3u);
    const struct { const char* numero; const char* modelo; const char* frete; } esperadoEntrada[] = {
        {"00011", "\"\"", "0"}, {"00012", "\"NFEE\"", "1"}, {"00013", "\"CTR\"", "0"}};
    for (const auto& e : esperadoEntrada) {
        SCOPED_TRACE(e.numero);
        const QStringList* r = Documento(entradas, e.numero);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->size(), 51);
        EXPECT_EQ(r->value(6), e.modelo);
        EXPECT_EQ(r->value(24), e.frete);
        EXPECT_EQ(r->value(50), QString("\"%1\"").arg(e.frete));
    }
}

// The fixed-width customer records: a company with its CNPJ in field 7, a person with the CPF's digits in field 14
// (the stored "123.456.789-09" cut to 11 would be "123.456.789"), a name cut to 40, the postal code without "-",
// an empty district as 20 blanks. The item file: P1 sold twice has one product record, an entry of model 01 is
// "NFEE", an exit "NF"; P1 has no fiscal classification (field 6 empty) and origin "2" ("04").
TEST_F(ConfExportacao, ParceirosProdutosEItens)
{
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, COD_NATUREZA) values (1, '2', '05102')");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, COD_NATUREZA) values (5, '1', '01102')");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ENDERECO, CIDADE, CEP, ESTADO, PESSOA_FISICAOUJURIDICA, CGC_CNPJ, "
            "INSCRICAO_ESTADUAL, CONTA_CONTABIL, TELEFONE1, BAIRRO) values ('00007', 'COMERCIAL DE FERRAGENS E FERRAMENTAS "
            "SETE LTDA', 'RUA A, 10', 'CAMPINAS', '13010-100', 'SP', 'J', '12.345.678/0001-90', '110.042.490.114', '1123', "
            "'(19) 3232-0000', 'CENTRO')");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, CIDADE, CEP, ESTADO, PESSOA_FISICAOUJURIDICA, CGC_CNPJ) values "
            "('00009', 'JOSE DA SILVA', 'SANTOS', '11010-000', 'SP', 'F', '123.456.789-09')");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FJUR_FIS, FCNPJ_CIC) values ('00008', 'F', 'FORNECEDOR OITO', 'J', "
            "'98.765.432/0001-10')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, COM_FAB_S_FS, GRUPO) values ('P1', 'PARAFUSO', "
            "'UN', '2', '001')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, COM_FAB_S_FS, GRUPO) values ('P2', 'PORCA', 'KG', "
            "'7', '002')");
    const struct { int doc; const char* es; int op; const char* parceiro; const char* produto; } docs[] = {
        {1, "S", 1, "00007", "P1"}, {2, "S", 1, "00009", "P1"}, {11, "E", 5, "00008", "P2"}};
    for (const auto& d : docs) {
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, ENTRADA_SAIDA, "
                        "MEMODELO, TOTAL_DOC) values (%1, '1', '01', '%2', %3, '2024-03-04', '%4', '01', 100)")
                    .arg(d.doc).arg(d.parceiro).arg(d.op).arg(d.es));
        Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
                        "QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT, MEITCFOP) values (%1, '%2', %3, '1', 1, '01', '%4', "
                        "'2024-03-04', 2, 100, %3)")
                    .arg(d.doc).arg(d.parceiro).arg(d.op).arg(d.produto));
    }
    TfmExportaArquivos f;
    f.show();
    f.findChild<ui::DateEdit*>("mdEXPDataINI")->SetText("01/03/24");
    f.findChild<ui::DateEdit*>("mdEXPDataFIN")->SetText("31/03/24");
    f.findChild<QRadioButton*>("rdFaturamento")->setChecked(true);
    f.btnExpTXTClick();

    const QStringList clientes =
        QString::fromLatin1(LeArquivo(Pasta() + "faturamento_exportacao/CLIENTES.EXP")).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(clientes.size(), 2);
    const auto campo = [](const QString& r, int inicio, int largura) { return r.mid(inicio, largura); };
    for (const QString& r : clientes) {
        EXPECT_EQ(r.size(), 225) << r.toStdString();
        EXPECT_EQ(r.mid(212), "55" + QString(10, ' ') + "N");
    }
    const QString& j = clientes[0].mid(5).startsWith("COMERCIAL") ? clientes[0] : clientes[1];
    const QString& p = clientes[0].mid(5).startsWith("COMERCIAL") ? clientes[1] : clientes[0];
    EXPECT_TRUE(QStringList({"00001", "00002"}).contains(campo(j, 0, 5)));
    EXPECT_EQ(campo(j, 5, 40), "COMERCIAL DE FERRAGENS E FERRAMENTAS SET");
    EXPECT_EQ(campo(j, 45, 30), QString("RUA A, 10").leftJustified(30));
    EXPECT_EQ(campo(j, 105, 8), "13010100");
    EXPECT_EQ(campo(j, 113, 2), "SP");
    EXPECT_EQ(campo(j, 115, 18), "12.345.678/0001-90");
    EXPECT_EQ(campo(j, 133, 18), QString("110.042.490.114").leftJustified(18));
    EXPECT_EQ(campo(j, 151, 15), "00000000" + QString("1123").leftJustified(6) + "N");
    EXPECT_EQ(campo(j, 166, 15), "(19) 3232-0000 ");
    EXPECT_EQ(campo(j, 181, 11), QString(11, ' '));
    EXPECT_EQ(campo(j, 192, 20), QString("CENTRO").leftJustified(20));
    EXPECT_EQ(campo(p, 115, 18), QString(18, ' '));
    EXPECT_EQ(campo(p, 181, 11), "12345678909");
    EXPECT_EQ(campo(p, 192, 20), QString(20, ' '));

    QStringList produtos, itens;
    for (const QString& l : QString::fromLatin1(LeArquivo(Pasta() + "faturamento_exportacao/ITENS.EXP")).split("\r\n", Qt::SkipEmptyParts))
        (l.startsWith("01,") ? produtos : itens) << l;
    ASSERT_EQ(produtos.size(), 2) << "P1 sold twice is one product record";
    const QString p1 = produtos.filter("\"P1\"").value(0);
    const QStringList c1 = p1.split(',');
    ASSERT_EQ(c1.size(), 16) << "15 fields and a final comma: " << p1.toStdString();
    EXPECT_EQ(c1.mid(0, 4), QStringList({"01", "\"P1\"", "\"PARAFUSO\"", "\"UN\""}));
    EXPECT_EQ(c1.value(5), "");
    EXPECT_EQ(c1.value(13), "04");
    EXPECT_EQ(c1.value(14), "001");
    EXPECT_EQ(c1.value(15), "");
    EXPECT_EQ(produtos.filter("\"P2\"").value(0).split(',').value(13), "09");
    ASSERT_EQ(itens.size(), 3);
    for (const QString& i : itens) {
        const QStringList c = i.split(',');
        EXPECT_EQ(c.size(), 42) << i.toStdString();
        const bool entrada = c.value(5) == "11";
        EXPECT_EQ(c.value(3), entrada ? "\"NFEE\"" : "\"NF\"") << i.toStdString();
        EXPECT_EQ(c.value(8), "2.00");
        EXPECT_EQ(c.value(9), entrada ? "\"1102\"" : "\"5102\"");
        if (entrada) {
            EXPECT_EQ(c.value(2), "\"98.765.432/0001-10\"");
        }
    }
}

} // namespace conferencia_mensagens


namespace conferencia_mensagens {

// An empty path opens the editor on nothing; closing it releases the one window, and the next call makes a new.
TEST_F(BancoMensagens, ConferenciaEditorDePapelDeCartaFechaELibera)
{
    SelecionaEmailEditorHTML("");
    ASSERT_NE(fmEmailEditorHTML, nullptr);
    EXPECT_TRUE(fmEmailEditorHTML->isVisible());
    EXPECT_EQ(fmEmailEditorHTML->Editor()->toPlainText(), "");
    fmEmailEditorHTML->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fmEmailEditorHTML, nullptr);
    GravaArquivo("papel.html", "<p>#NOME#</p>");
    SelecionaEmailEditorHTML(Pasta() + "papel.html");
    ASSERT_NE(fmEmailEditorHTML, nullptr);
    EXPECT_EQ(fmEmailEditorHTML->Editor()->toPlainText(), "#NOME#");
    delete fmEmailEditorHTML;
}

} // namespace conferencia_mensagens
