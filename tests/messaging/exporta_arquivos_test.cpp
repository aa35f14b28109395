// The accounting export window, opened from its menu item: the five "Data Cempro" files of a period from the
// stock documents and from the fiscal books, and the six "Phoenix" files in both modes, byte for byte against
// golden files (Windows-1252, CR LF after every line).
#include "BancoMensagens.h"
#include "core/uEntradasPacotes.h"
#include "messaging/Uexportaarquivos.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QRadioButton>

namespace {

using namespace mensagens_teste;

QByteArray Dourado(const QString& nome)
{
    QFile f(qEnvironmentVariable("MOR3_SOURCE_DIR") + "/tests/messaging/dados/" + nome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    return f.readAll();
}

class Exportacao : public BancoMensagens {
protected:
    void TearDown() override
    {
        delete fmExportaArquivos;
        BancoMensagens::TearDown();
    }
    TfmExportaArquivos& Janela()
    {
        if (!fmExportaArquivos)
            pacotes::ShowJanela("Out", "fmExportaArquivos");
        EXPECT_NE(fmExportaArquivos, nullptr);
        return *fmExportaArquivos;
    }
    template <class T> T* W(const char* nome) { return Janela().findChild<T*>(QString::fromLatin1(nome)); }
    void Periodo(const char* ini, const char* fim, const QDate& de, const QDate& ate)
    {
        W<ui::DateEdit>(ini)->SetDate(de);
        W<ui::DateEdit>(fim)->SetDate(ate);
    }
    QStringList Anuncios()
    {
        QStringList r;
        for (const QString& m : tela->MessageTexts())
            if (m.startsWith("Arquivo de exportação gerado com sucesso: ["))
                r << m.mid(43).chopped(2);
        return r;
    }
};

// ---------------------------------------------------------------- Data Cempro

class DataCempro : public Exportacao {
protected:
    void LinhasDeTodoCaso() override
    {
        const char* linhas[] = {
            "insert into AFVC0901 (COD_OP, TIPO_OP, CTA_CONTABIL, COD_NATUREZA, ICMS, OFICMSSUBST, OFCSTPIS, OFCSTCOFINS, "
            "OFCSTIPI, COD_TRIB) values (5, '5', '2101', '01102', 18, 0, '50', '50', '49', '00')",
            "insert into AFVC0901 (COD_OP, TIPO_OP, CTA_CONTABIL, COD_NATUREZA, ICMS, OFICMSSUBST, OFCSTPIS, OFCSTCOFINS, "
            "OFCSTIPI, COD_TRIB) values (1, '1', '3101', '05102', 12, 0, '01', '01', '50', '00')",
            "insert into AFVT0101 (CODIGO, DESCRICAO) values ('01', 'A vista')",
            "insert into AUGC0501 (FCOD, FTIPO, FNOME, FENDERECO, FCIDADE, FCEP, FUF, FJUR_FIS, FCNPJ_CIC, FIE, FCTACTB, "
            "FFONE1, FBAIRRO) values ('00045', 'F', 'Metalúrgica Beta Ltda', 'Rua Um, 100', 'Campinas', '13010-000', "
            "'SP', 'J', '12.345.678/0001-90', '123.456.789.110', '2101', '(19) 3333-4444', 'Centro')",
            "insert into AUGC0301 (CODIGO_CLIENTE, NOME, ENDERECO, CIDADE, CEP, ESTADO, PESSOA_FISICAOUJURIDICA, "
            "CGC_CNPJ, INSCRICAO_ESTADUAL, CONTA_CONTABIL, TELEFONE1, BAIRRO) values ('00007', "
            "'Joaquim Alexandre Pereira da Silva Santos Neto', 'Av. Dois, 200', 'Santos', '11010-100', 'SP', 'F', "
            "'123.456.789-09', 'ISENTO', '1102', '(13) 3222-1111', '')",
            "insert into AFVC1201 (CODIGO, NUMERO_CF) values (1, '7318.15.00')",
            "insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, NCCODIGO, CLASSIFICACAO_FISCAL, AUX2, OFCODIGO, "
            "OFCODIGOENTRADA, COM_FAB_S_FS, GRUPO) values ('101', 'Parafuso Sextavado', 'UN', '73181500', '1', '000', "
            "'1', '5', '1', '01')",
            "insert into ACEM1401 (DOCUMENTO, COD_CLI, DATA, ENTRADA_SAIDA, SERIE_DOC, MEMODELO, TOTAL_DOC, OPERACAO_DOC, "
            "TAB_VENC, BCI, TOTAL_ICMS, FRETE1_2, LOCAL_DOC, SUBST_TRIB, ICMS_SUBST, MENFEIDNOTA, FRETE) values (123, "
            "'00045', '2024-03-05', 'E', '1', '01', 1500, 5, '01', 1500, 270, '1', '01', 0, 0, "
            "'35240312345678000190550010000001231000001230', 25.50)",
            "insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, DATA, SERIE, "
            "QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT, DESCONTOPRODUTO, MEITBASEICMS, ICMS_ITEM, MEITVALORICMS, MEITBASESUBST, "
            "MEITBASEIPI, IPI_ITEM, TOTAL_IPI_ITEM, MEITBASEPIS, MEITPISALIQ, MEITPIS, MEITBASECOFINS, MEITCOFINSALIQ, "
            "MEITCOFINS, MEITSUBST, MEITVALORSUBST, MEITDESPESASRATEADO, MEITFRETERATEADO, MEITCFOP) values (123, "
            "'00045', 5, '01', 1, '101', '2024-03-05', '1', 100, 1500, 0, 1500, 18, 270, 0, 0, 0, 0, 1500, 1.65, 24.75, "
            "1500, 7.60, 114, 0, 0, 0, 25.50, '5')",
            "insert into ACEM1401 (DOCUMENTO, COD_CLI, DATA, ENTRADA_SAIDA, SERIE_DOC, MEMODELO, TOTAL_DOC, OPERACAO_DOC, "
            "BCI, TOTAL_ICMS, RBCIIPI, TOTAL_IPI, FRETE1_2, LOCAL_DOC, SUBST_TRIB, ICMS_SUBST, DATA_BALANCO, MEPLACAESTADO, "
            "MENFEIDNOTA, FRETE) values (456, '00007', '2024-03-10', 'S', '1', '55', 800, 1, 800, 96, 0, 0, 'C', '01', 0, "
            "0, 'ABC1D23', 'SP', '35240398765432000110550010000004561000004560', 0)",
            "insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, DATA, SERIE, "
            "QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT, DESCONTOPRODUTO, MEITBASEICMS, ICMS_ITEM, MEITVALORICMS, MEITBASESUBST, "
            "MEITBASEIPI, IPI_ITEM, TOTAL_IPI_ITEM, MEITBASEPIS, MEITPISALIQ, MEITPIS, MEITBASECOFINS, MEITCOFINSALIQ, "
            "MEITCOFINS, MEITSUBST, MEITVALORSUBST, MEITDESPESASRATEADO, MEITFRETERATEADO, MEITCFOP) values (456, "
            "'00007', 1, '01', 1, '101', '2024-03-10', '1', 50, 800, 0, 800, 12, 96, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
            "0, 0, '1')",
            // an exit of series "03", left out of the exits file
            "insert into ACEM1401 (DOCUMENTO, COD_CLI, DATA, ENTRADA_SAIDA, SERIE_DOC, MEMODELO, TOTAL_DOC, OPERACAO_DOC, "
            "LOCAL_DOC) values (457, '00007', '2024-03-11', 'S', '03', '02', 10, 1, '01')",
        };
        for (const char* l : linhas)
            Executa(QString::fromUtf8(l));
    }
    void Gera(bool livros = false)
    {
        Periodo("mdEXPDataINI", "mdEXPDataFIN", QDate(2024, 3, 1), QDate(2024, 3, 31));
        W<QRadioButton>(livros ? "rdLivros" : "rdFaturamento")->setChecked(true);
        W<QAbstractButton>("btnExpTXT")->click();
    }
    QByteArray Gerado(const QString& nome) { return LeArquivo(Pasta() + "faturamento_exportacao/" + nome); }
    // The fields of the first line of a generated file.
    QStringList Campos(const QString& nome, int linha = 0)
    {
        return QString::fromLatin1(Gerado(nome)).split("\r\n").value(linha).split(',');
    }
};

TEST_F(DataCempro, CincoArquivosDoFaturamento)
{
    TfmExportaArquivos& f = Janela();
    EXPECT_EQ(f.windowTitle(), "Exportação de Arquivos");
    EXPECT_TRUE(W<QRadioButton>("rdLivros")->isChecked());
    EXPECT_FALSE(W<QCheckBox>("ckFluxo")->isChecked());
    EXPECT_EQ(W<ui::DateEdit>("mdEXPDataINI")->Date(), QDate::currentDate());
    Gera();
    for (const char* nome : {"ENTRADAS.EXP", "SAIDAS.EXP", "FORN.EXP", "CLIENTES.EXP", "ITENS.EXP"}) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(Gerado(nome), Dourado(QString("datacempro/") + nome));
    }
    const QString pasta = QDir::toNativeSeparators(Pasta() + "faturamento_exportacao/");
    EXPECT_EQ(Anuncios(), (QStringList{pasta + "ENTRADAS.EXP", pasta + "FORN.EXP", pasta + "SAIDAS.EXP",
                                       pasta + "CLIENTES.EXP", pasta + "ITENS.EXP"}));
    EXPECT_EQ(tela->MessageTexts().size(), 5) << "no cancelled document, no warning";
}

struct CasoDocumento {
    const char* nome;
    const char* comando;       // the change to the fixture
    const char* arquivo;
    int campo;                 // 1-based field of the first record
    const char* esperado;
};

TEST_F(DataCempro, RegrasDosCamposPorCaso)
{
    const CasoDocumento casos[] = {
        {"entrada_modelo_02", "update ACEM1401 set MEMODELO = '02' where DOCUMENTO = 123", "ENTRADAS.EXP", 7, "\"\""},
        {"saida_modelo_99", "update ACEM1401 set MEMODELO = '99' where DOCUMENTO = 456", "SAIDAS.EXP", 7, "\"NF\""},
        {"serie_de_dois", "update ACEM1401 set SERIE_DOC = 'AB' where DOCUMENTO = 456", "SAIDAS.EXP", 6, "\"AB   \""},
        {"aspas_na_inscricao", "update AUGC0501 set FIE = '12\"3' where FCOD = '00045'", "ENTRADAS.EXP", 39, "\"12'3\""},
        {"fim_do_ultimo_dia", "update ACEM1401 set DATA = '2024-03-31 15:00' where DOCUMENTO = 123", "ENTRADAS.EXP", 4,
         "20240331"},
    };
    for (const CasoDocumento& c : casos) {
        SCOPED_TRACE(c.nome);
        Executa(c.comando);
        Gera();
        EXPECT_EQ(Campos(c.arquivo).value(c.campo - 1), c.esperado) << Gerado(c.arquivo).toStdString();
    }
}

TEST_F(DataCempro, CanceladoExportadoComAviso)
{
    Executa("update ACEM1401 set OPERACAOP = 'CA' where DOCUMENTO = 456");
    Gera();
    EXPECT_EQ(Gerado("SAIDAS.EXP"), Dourado("datacempro/SAIDAS.EXP"));
    EXPECT_EQ(tela->LastMessage(), "O período tem 1 documento(s) cancelado(s) ou denegado(s), exportados como os demais.");
}

TEST_F(DataCempro, PeriodoSemDocumentosGravaArquivosVazios)
{
    Periodo("mdEXPDataINI", "mdEXPDataFIN", QDate(2023, 1, 1), QDate(2023, 1, 31));
    W<QRadioButton>("rdFaturamento")->setChecked(true);
    W<QAbstractButton>("btnExpTXT")->click();
    for (const char* nome : {"ENTRADAS.EXP", "SAIDAS.EXP", "FORN.EXP", "CLIENTES.EXP", "ITENS.EXP"}) {
        EXPECT_TRUE(QFileInfo::exists(Pasta() + "faturamento_exportacao/" + nome)) << nome;
        EXPECT_TRUE(Gerado(nome).isEmpty()) << nome;
    }
    EXPECT_EQ(Anuncios().size(), 5);
}

TEST_F(DataCempro, DocumentoDoLivroFiscal)
{
    Executa("insert into ALFM20NF (FMNFCODIGO, MEDOCUMENTO, MEEMITENTE, MESERIE, MEOPERACAO, MELOCAL, FMNFMODELO, "
            "FMNFDATADOCUMENTO, FMNFDATAMOVIMENTO, FMNFINDOPERACAO, FMNFVALORFRETE) values (1, '789', '00045', '2', '5', "
            "'01', '55', '2024-03-04', '2024-03-06', 'E', 10)");
    for (int i = 1; i <= 2; ++i)
        Executa(QString("insert into ALFM20IT (FMITCODIGO, FMNFCODIGO, MEITSEQUENCIA, PRCODIGO, MEITCFOP, "
                        "FMITVALORCONTABIL, FMITICMSALIQUOTA, FMITICMSVALOR) values (%1, 1, %1, '101', '5', %2, %3, 72)")
                    .arg(i)
                    .arg(i == 1 ? 600 : 400)
                    .arg(i == 1 ? 12 : 18));
    Gera(true);
    const QString registro = QString::fromLatin1(Gerado("ENTRADAS.EXP"));
    EXPECT_TRUE(registro.startsWith("00000,00045,20240304,20240306,000000789,\"2    \",\"Nf-e\",1000.00,\"2101  \",\"1102\","))
        << registro.toStdString();
    const QStringList c = Campos("ENTRADAS.EXP");
    ASSERT_EQ(c.size(), 51);
    EXPECT_EQ(c[13], "18.00") << "the highest rate";
    EXPECT_EQ(c[14], "144.00") << "the items summed";
    EXPECT_EQ(c[24], "0");
    EXPECT_EQ(c[49], "10.00");
    EXPECT_EQ(c[50], "\"0\"");
    EXPECT_EQ(QString::fromLatin1(Gerado("ITENS.EXP")).split("\r\n").first(),
              "01,\"101\",\"Parafuso Sextavado\",\"UN\",73181500,73,000,01,01,50,50,50,49,01,1,");
    EXPECT_EQ(Gerado("FORN.EXP"), Dourado("datacempro/FORN.EXP"));
}

// ---------------------------------------------------------------- Phoenix

class Phoenix : public Exportacao {
protected:
    void SetUp() override
    {
        Exportacao::SetUp();
        const char* linhas[] = {
            "update EA set NOME = 'Ferragens Alfa Ltda', ENDERECO = 'Rua das Flores, 10', BAIRRO = 'Centro', "
            "CEP = '01001-000', CIDADE = 'São Paulo', ESTADO = 'SP', CICCGC = '12.345.678/0001-90', "
            "INSC_EST = '110.042.490.114' where CODIGO = '01'",
            "insert into ACXC9001 (CONTA, DESCRICAO, CONTA_DE_BANCO, XCCTACONTABILEXTERNA) values ('000010', "
            "'Banco Um', 'S', '3456789012')",
            "insert into ACXC9001 (CONTA, DESCRICAO, CONTA_DE_BANCO, XCCTACONTABILEXTERNA) values ('000020', "
            "'Caixa', 'N', '12')",
            "insert into ACBC16HC (HCCODIGO, HCDESCRICAO) values (1, 'Pagamento de fornecedor')",
            "insert into ACXC9301 (CONTA, DATA, VALOR) values ('000010', '2026-01-31', 1000.50)",
            "insert into ACXC9301 (CONTA, DATA, VALOR) values ('000010', '2026-02-28', 1234.50)",
            "insert into ACXC9301 (CONTA, DATA, VALOR) values ('000010', '2026-03-15', 9999.00)",
            "insert into ACXC9301 (CONTA, DATA, VALOR) values ('000020', '2026-02-28', -50.25)",
            "insert into ACXM9201 (CONTA, CONTROLE, CODIGO_BANCO, VALOR_SAIDA, VALOR_ENTRADA, DATA_MVTO, XMCONTABILIZA, "
            "NUMERO_DOCUMENTO, HISTORICO, LOCAL) values ('000010', 1, '000020', 1234.56, 0, '2026-03-05', 'S', '55', "
            "'X', '01')",
            "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00045', 'F', 'Metalúrgica Beta Ltda')",
            "insert into ACPC6001 (CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO, LOCAL, PGLOCAL, "
            "DATA_EMISSAO, DATA_VCTO, VALOR_DCTO, OBSERVACAO) values ('00045', '77', '1', '1', '01', '2026-03-10', "
            "'2027-03-10', 500, 'Parcela 1')",
            "insert into ACPC6001 (CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO, LOCAL, PGLOCAL, "
            "DATA_EMISSAO, DATA_VCTO, VALOR_DCTO) values ('00045', '78', '1', '1', '01', '2026-03-10', '2026-03-25', 500)",
            "insert into ACXC94XP (XPCODIGO, XPID, XCCODIGO, XPCTAPREVATIVOPASSIVO, XPVALOR, XPDOCUMENTO, XPEMITENTE, "
            "XPLOCAL, CPSEQUENCIA) values (1, 'P', '000020', '2101', 500, '77', '00045', '01', '1')",
            "insert into ACXC94XP (XPCODIGO, XPID, XCCODIGO, XPCTAPREVATIVOPASSIVO, XPVALOR, XPDOCUMENTO, XPEMITENTE, "
            "XPLOCAL, CPSEQUENCIA) values (2, 'P', '000020', '2101', 500, '78', '00045', '01', '1')",
        };
        for (const char* l : linhas)
            Executa(QString::fromUtf8(l));
        dm->quEmpresa.Close();
        dm->quEmpresa.Open();
    }
    void Gera(bool separador)
    {
        Periodo("mdEXPCTBDataINI", "mdEXPCTBDataFIN", QDate(2026, 3, 1), QDate(2026, 3, 31));
        W<QCheckBox>("ckSeparador")->setChecked(separador);
        W<QAbstractButton>("btGerarArquivos")->click();
    }
    QByteArray Gerado(const QString& nome) { return LeArquivo(Pasta() + "exportacao_Phoenix/" + nome); }
};

TEST_F(Phoenix, SeisArquivosNasDuasFormas)
{
    for (const bool separador : {false, true}) {
        SCOPED_TRACE(separador ? "com separador" : "largura fixa");
        tela->Clear();
        Gera(separador);
        const QStringList nomes = separador ? QStringList{"Empresas.csv", "Plcontas.csv", "HPadrao.csv", "01.S26.csv",
                                                         "01.PREV26.csv", "01.M26.csv"}
                                            : QStringList{"Empresas.txt", "Plcontas.txt", "HPadrao.txt", "01.S26",
                                                          "01.PREV26", "01.M26"};
        QStringList esperados;
        for (const QString& n : nomes) {
            SCOPED_TRACE(n.toStdString());
            EXPECT_EQ(Gerado(n), Dourado("phoenix/" + n));
            esperados << QDir::toNativeSeparators(Pasta() + "exportacao_Phoenix/" + n);
        }
        EXPECT_EQ(Anuncios(), esperados);
    }
    EXPECT_EQ(Gerado("Empresas.txt").indexOf("S\xe3o Paulo"), 141) << "\"ã\" as the byte 0xE3";
}

TEST_F(Phoenix, PesquisaListaOsLancamentos)
{
    Janela();
    Periodo("mdEXPCTBDataINI", "mdEXPCTBDataFIN", QDate(2026, 3, 1), QDate(2026, 3, 31));
    W<QAbstractButton>("btPesquisar")->click();
    db::Query& q = Janela().quPesquisa;
    QStringList linhas;
    for (q.First(); !q.Eof(); q.Next())
        linhas << q.FieldByName("TP_LANC").AsString() + " " + q.FieldByName("CONTA").AsString().trimmed() + " " +
                      q.FieldByName("CPCTACTB").AsString().trimmed();
    EXPECT_EQ(linhas, (QStringList{"P 000020 2101", "R 000010 12"}));
    auto* grade = W<ui::DBGrid>("dbgdPesquisa");
    ASSERT_EQ(grade->ColumnCount(), 9);
    EXPECT_EQ(grade->Columns(1).Title, "Conta Origem");
    EXPECT_EQ(grade->Columns(1).Width, 80);

    Periodo("mdEXPCTBDataINI", "mdEXPCTBDataFIN", QDate(2025, 1, 1), QDate(2025, 1, 31));
    W<QAbstractButton>("btPesquisar")->click();
    EXPECT_EQ(tela->LastMessage(), "Nenhum Registro Encontrado.");
    W<ui::DateEdit>("mdEXPCTBDataINI")->SetText("31/02/26");
    W<QAbstractButton>("btPesquisar")->click();
    EXPECT_EQ(tela->LastMessage(), "Data informada inválida.");
    W<QAbstractButton>("btGerarArquivos")->click();
    EXPECT_EQ(tela->LastMessage(), "Data informada inválida.");
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "exportacao_Phoenix/Empresas.txt"));
}

} // namespace
