// The transfer files of the maintenance window on a real database: the script lines of a row, the import
// that inserts new rows and updates existing ones, the refusal of anything else, the text mode and the
// outside program.
#include "support/BancoAdmin.h"
#include "principal/uBancoDados.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <exception>
#include <memory>

namespace {

// Writes table rows out as script files, reads them back and checks the refusals on both ways.
// Each row becomes an Insert line followed by an Update line, and the import depends on that
// order: a new row is added by the first, and an existing one makes the first fail and is changed
// by the second. Exporta calls the export directly with a target file and the log memo, while
// Importa goes through the file field and the button as a user would.
class Transferencia : public BancoAdmin {
protected:
    void SetUp() override
    {
        BancoAdmin::SetUp();
        // The key spans an integer, a text and a date, so the Where of the Update has to write
        // each kind; E, X and W may be null and show how each type writes that.
        Executa("create table T_TESTE (N integer not null, NOME varchar(20) not null, V double precision, D date not null,"
                " E date, X varchar(10), W numeric(15, 2), primary key (N, NOME, D))");
        Executa("insert into T_TESTE values (100, 'D''ANA', 12.5, '2026-12-16', null, null, 0)");
        Executa("insert into T_TESTE values (2, 'B', 0, '2026-12-01', '2026-12-02', 'x', null)");
        ASSERT_TRUE(Conectar());
        janela = std::make_unique<TfmBancoDados>();
        // Pasta() is joined without a separator, so it has to end with one.
        arquivo = Pasta() + "t.sql";
    }
    void TearDown() override
    {
        janela.reset();
        BancoAdmin::TearDown();
    }
    // Widgets are looked up by object name, so a renamed one gives null at run time and no compile
    // error.
    QLineEdit* Edit(const char* nome) { return janela->findChild<QLineEdit*>(nome); }
    QPlainTextEdit* Log() { return janela->findChild<QPlainTextEdit*>("meTransfLog"); }
    void Exporta(const QString& tabela, const QString& filtro = {})
    {
        janela->ExportarArquivoTranferencia(tabela, filtro, arquivo, Log());
    }
    QStringList Linhas(const QString& nome)
    {
        QFile f(nome);
        // A file that cannot be opened reads as no lines, so tests can also use this for a file
        // that was not written.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    }
    void Importa(const QString& nome)
    {
        Edit("edTransfImpArq")->setText(nome);
        janela->btTransfImpClick();
    }
    std::unique_ptr<TfmBancoDados> janela;
    QString arquivo;
};

TEST_F(Transferencia, LinhasDoScriptPorTipoDeValor)
{
    Exporta("T_TESTE", "where N = 100");
    const QStringList linhas = Linhas(arquivo);
    ASSERT_EQ(linhas.size(), 2);
    // Numbers are written as hundredths over 100.00: 100 becomes 10000/100.00 and 12.5 becomes
    // 1250/100.00. A zero is written as '0', a null date or text as Null, the quote in D'ANA is
    // doubled and dates are month first.
    EXPECT_EQ(linhas[0], "Insert Into T_TESTE(N,NOME,V,D,E,X,W) Values (10000/100.00,'D''ANA',1250/100.00,'12/16/2026', Null ,"
                         " Null ,'0') ;");
    // The Update sets every column again, key included, and finds its row by the three primary key
    // columns.
    EXPECT_EQ(linhas[1], "Update T_TESTE Set N = 10000/100.00,NOME = 'D''ANA',V = 1250/100.00,D = '12/16/2026',E =  Null ,"
                         "X =  Null ,W = '0' Where  N = 10000/100.00 and NOME = 'D''ANA' and D = '12/16/2026';");
    EXPECT_TRUE(Log()->toPlainText().contains(QString::fromUtf8(" - Arquivo de Exportação Gerado: ") + arquivo));
    EXPECT_TRUE(QFile::exists(Pasta() + "MorTransfLog.ini"));

    Exporta("T_TESTE", "where N = 2");
    // Here V is zero and gives '0', while W is null and gives a bare 0, so a null number arrives
    // as zero after an import.
    EXPECT_TRUE(Linhas(arquivo).value(0).endsWith("'0','12/01/2026','12/02/2026','x',0) ;")) << Linhas(arquivo).value(0).toStdString();
}

TEST_F(Transferencia, ImportaInsereDepoisAtualizaEDecimaisChegamInteiros)
{
    Exporta("T_TESTE");
    Executa("delete from T_TESTE");
    Importa(arquivo);
    EXPECT_EQ(Valor("select count(*) from T_TESTE").toInt(), 2);
    // 100.00 carries two decimals, so the division keeps them; 1250/100 between integers would
    // give 12.
    EXPECT_DOUBLE_EQ(Valor("select V from T_TESTE where N = 100").toDouble(), 12.5) << "not cut to 12";
    EXPECT_TRUE(Valor("select E from T_TESTE where N = 100").isNull());

    // a second run: each insert fails silently and its update runs
    Executa("update T_TESTE set V = 99");
    // The rows now exist, so the inserts break the primary key and the updates bring V back from
    // 99 to 12.5.
    Importa(arquivo);
    EXPECT_DOUBLE_EQ(Valor("select V from T_TESTE where N = 100").toDouble(), 12.5);
    EXPECT_FALSE(Log()->toPlainText().contains(QString::fromUtf8("Não foi possível")));
    EXPECT_TRUE(Log()->toPlainText().contains(" - Arquivo Importado: " + arquivo));
}

TEST_F(Transferencia, ImportaRecusaOQueNaoEhInsercaoAtualizacaoOuExclusao)
{
    const QString nome = Pasta() + "mau.sql";
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A line is accepted or refused as a whole: the second starts with a permitted delete, but the
    // drop behind it stops both, so row 2 stays. The third is refused because it names a system
    // table. Only the last runs, which leaves one of the two rows.
    f.write("DROP TABLE T_TESTE;\r\ndelete from T_TESTE where N = 2; drop table T_TESTE;\r\ndelete from RDB$DATABASE;\r\n"
            "delete from T_TESTE where N = 100;\r\n");
    f.close();
    Importa(nome);
    EXPECT_EQ(Valor("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'T_TESTE'").toInt(), 1);
    EXPECT_EQ(Valor("select count(*) from T_TESTE").toInt(), 1) << "only the single delete ran";
    EXPECT_EQ(Log()->toPlainText().count(QString::fromUtf8(" Instrução não permitida: ")), 3);

    // A missing file is reported and then ends the import with EAbort.
    EXPECT_THROW(Importa(Pasta() + "naoexiste.sql"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Arquivo de importação inválido"));
}

TEST_F(Transferencia, TextoTabuladoNaoGravaScriptEProgramaRoda)
{
    const QString marca = Pasta() + "rodou";
    const QString programa = Pasta() + "depois.sh";
    QFile p(programa);
    ASSERT_TRUE(p.open(QIODevice::WriteOnly));
    p.write("#!/bin/sh\necho ok > \"$1\"\n");
    p.close();
    // The script needs the execute permission, or the export could not start it.
    p.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    janela->findChild<QCheckBox*>("ckTransfCfgTXT")->setChecked(true);
    // Program and argument are quoted separately, so a blank in either path does not split it.
    Edit("edTransfPgm")->setText("\"" + programa + "\" \"" + marca + "\"");
    Exporta("T_TESTE");
    EXPECT_FALSE(Linhas(arquivo).join("\n").contains("Insert Into")) << "no script";
    // Checked as soon as the export returns, so the export has to wait for the program to end.
    EXPECT_TRUE(QFile::exists(marca)) << "the outside program ran";
}

TEST_F(Transferencia, SemChaveECanceladoNaTerceiraNadaGrava)
{
    Executa("create table SEMCHAVE_TESTE (A integer)");
    // Without a primary key the export asks for the key columns one by one. An empty second answer
    // still leads to the third prompt, and cancelling there drops the whole export, although A was
    // already given.
    tela->AnswerText("A").AnswerText("").Cancel(ui::PromptKind::Text);
    Exporta("SEMCHAVE_TESTE");
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_EQ(tela->History().last().title, "Chave 3 da tabela");
}

TEST_F(Transferencia, MesDoMovimentoComFiltroDepoisDaCondicao)
{
    // The four rows lie around the edges of December 2026: the day before, the first, the last and
    // the day after.
    Executa("delete from ACXM9201");
    Executa("insert into ACXM9201 (CONTROLE, DATA_MVTO) values (1, '2026-11-30')");
    Executa("insert into ACXM9201 (CONTROLE, DATA_MVTO) values (2, '2026-12-01')");
    Executa("insert into ACXM9201 (CONTROLE, DATA_MVTO) values (3, '2026-12-31')");
    Executa("insert into ACXM9201 (CONTROLE, DATA_MVTO) values (4, '2027-01-01')");
    tela->AnswerText("12/26");
    // This table asks for a month and builds its own date condition, so the filter starts with
    // "and". The result goes to ACXM9201.txt in the folder, not to arquivo. Row 2 alone remains,
    // which makes two lines: its Insert and its Update.
    janela->ExportarArquivoTranferencia("ACXM9201", "and CONTROLE <> 3", arquivo, Log());
    const QStringList linhas = Linhas(Pasta() + "ACXM9201.txt");
    ASSERT_EQ(linhas.size(), 2) << "the month's rows, less the filtered one";
    EXPECT_TRUE(linhas[0].contains("Values (200/100.00,"));

    tela->AnswerText("13/26");
    janela->ExportarArquivoTranferencia("ACXM9201", {}, arquivo, Log());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Mês/ano inválido."));
}

} // namespace
