// The small finance registers: currency quotes and their mean, cheques, payment types and their copy, cost
// centres and card brands.
#include "BancoFinanceiro.h"
#include <QDate>
#include <QString>

namespace {

// The empty subclass gives these cases a suite name of their own; F(), Executa, Valor, Confirma
// and tela come from BancoFinanceiro. GoogleTest builds a new fixture object for each TEST_F, so
// no member carries over from one case to the next.
class Cadastros : public BancoFinanceiro {};

// MEDIA is recomputed when a day's quote is assigned, so it can be read before Post. Days left
// empty take no part: with D01 = 5 and D02 = 7 the mean is 12 / 2 = 6, not 12 over the days of the
// month.
TEST_F(Cadastros, MediaDaMoedaPelosDiasCotados)
{
    db::Query& m = F().quMoeda;
    // The load leaves quMoeda open, which Append needs.
    F().CarregaMoeda("000000", "00");
    m.Append();
    m.FieldByName("ANO_MES").SetAsString("202404");
    struct Caso {
        double d1, d2, media;
    };
    // The second case has no quoted day and must give 0 instead of dividing by zero. In the third,
    // -1 counts as a quote: (5 - 1) / 2 = 2. The cases overwrite the same pending row, so both
    // days are set each time.
    for (const Caso& c : {Caso{5, 7, 6}, Caso{0, 0, 0}, Caso{5, -1, 2}}) {
        m.FieldByName("D01").SetAsFloat(c.d1);
        m.FieldByName("D02").SetAsFloat(c.d2);
        EXPECT_DOUBLE_EQ(m.FieldByName("MEDIA").AsFloat(), c.media) << c.d1 << " " << c.d2;
    }
    // The last case left D01 at 5, shown with a decimal comma and four places.
    EXPECT_EQ(m.FieldByName("D01").DisplayText(), "5,0000");
    m.Cancel();
}

// A currency's name lives in its quote rows: choosing a code copies DESCRICAO from another row of
// that code, and a code without rows prompts for it. Post then refuses a month and currency
// already stored together.
TEST_F(Cadastros, MoedaDoMesUmaVezEDescricaoDaMoeda)
{
    Executa("insert into AGPC7601 (ANO_MES, MOEDA, DESCRICAO) values ('202404', '02', 'Dólar')");
    db::Query& m = F().quMoeda;
    F().CarregaMoeda("202404", "02");
    EXPECT_EQ(m.RecordCount(), 1);
    // The 0 in the middle part of the mask keeps the slash out of the value: 2024/04 on screen is
    // 202404 in the field.
    EXPECT_EQ(m.FieldByName("ANO_MES").EditMask, "9999/99;0;_");
    // Assigning MOEDA triggers the name copy or the prompt, so DESCRICAO is not set here. When
    // Post throws, the row stays pending and the caller has to cancel it.
    auto nova = [&](const QString& anoMes, const QString& moeda) {
        m.Append();
        m.FieldByName("ANO_MES").SetAsString(anoMes);
        m.FieldByName("MOEDA").SetAsString(moeda);
        m.Post();
    };
    EXPECT_THROW(nova("202404", "02"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Moeda já cadastrada. Gravação abortada, para continuar selecione "
                                                     "outra moeda e tente novamente."));
    // The name was copied before Post refused the row, so it is still readable in the pending
    // record.
    EXPECT_EQ(m.FieldByName("DESCRICAO").AsString(), QString::fromUtf8("Dólar"));
    m.Cancel();
    nova("202405", "02");
    Confirma();
    EXPECT_EQ(Valor("select DESCRICAO from AGPC7601 where ANO_MES = '202405'").toString(), QString::fromUtf8("Dólar"));
    EXPECT_EQ(Valor("select OBSERVACAO from ARQLOG where ACAO = 'Alterou Moeda: 02'").toString(),
              QString::fromUtf8("Ano/Mes e Descrição 202405/Dólar"));
    // a currency without rows asks for its name
    tela->AnswerText("Peso");
    // The answer is queued beforehand because the prompt opens inside the assignment of MOEDA.
    nova("202404", "03");
    EXPECT_EQ(tela->History().last().title, QString::fromUtf8("Moeda Não Encontrada"));
    EXPECT_EQ(tela->History().last().text, QString::fromUtf8("Informe a descrição da nova moeda:"));
    EXPECT_EQ(m.FieldByName("DESCRICAO").AsString(), "Peso");
    struct Caso {
        const char* anoMes;
        const char* moeda;
        const char* descricao;
        const char* mensagem;
    };
    for (const Caso& c : {Caso{"", "04", "x", "Ano/Mês inválidos"}, Caso{"202404", "04", "", "Descrição inválida"},
                          Caso{"202404", "", "x", "Código da Moeda Inválido"}}) {
        m.Append();
        m.FieldByName("ANO_MES").SetAsString(c.anoMes);
        m.FieldByName("DESCRICAO").SetAsString(c.descricao);
        // An empty code is not assigned, so no prompt comes up. In the second case the prompt does
        // come up and is answered with an empty text, which leaves DESCRICAO empty for Post to
        // refuse.
        if (*c.moeda) {
            tela->AnswerText(c.descricao);
            m.FieldByName("MOEDA").SetAsString(c.moeda);
        }
        EXPECT_THROW(m.Post(), db::EAbort);
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem));
        m.Cancel();
    }
}

// A repeated bank, agency and cheque number is a question and not an error: "Não" ends the post
// without a message, "Sim" stores the row under the next CHSEQUENCIA.
TEST_F(Cadastros, ChequeNovoRepetidoPerguntaENumeraEmSequencia)
{
    db::Query& c = F().quCheque;
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00002', 'Emitente')");
    Executa("insert into ARQCHE01 (NUMERO_BANCO, AGENCIA, NUMERO_CHEQUE, CHSEQUENCIA, CONTA_CORRENTE, VALOR) "
            "values ('001', '0123', '000456', 4, '12345-6', 10)");
    F().CarregaCheque("001", "0123", "000456", 4);
    ASSERT_EQ(c.RecordCount(), 1);
    // Fills a row with the bank, agency and number of the stored cheque, so that its Post runs
    // into the repetition question. CODIGO_EMITENTE brings in NOME.
    auto novo = [&] {
        c.Append();
        for (const auto& [campo, valor] : {std::pair{"NUMERO_BANCO", "001"}, std::pair{"AGENCIA", "0123"},
                                            std::pair{"NUMERO_CHEQUE", "000456"}, std::pair{"CONTA_CORRENTE", "12345-6"},
                                            std::pair{"CODIGO_EMITENTE", "00002"}})
            c.FieldByName(campo).SetAsString(valor);
        c.FieldByName("VALOR").SetAsFloat(50);
    };
    novo();
    EXPECT_EQ(c.FieldByName("CHSITUACAO").AsString(), "A");
    EXPECT_EQ(c.FieldByName("CHSITUACAO").DisplayText(), "A - Aberto");
    EXPECT_EQ(c.FieldByName("FILIAL").AsString(), "01");
    EXPECT_EQ(c.FieldByName("CHEMISSAPROPRIA").AsString(), "0");
    EXPECT_EQ(c.FieldByName("DATA_EMISSAO").AsDateTime().date(), QDate::currentDate());
    EXPECT_EQ(c.FieldByName("NOME").AsString(), "Emitente");
    tela->AnswerQuestion("Não", "Número do cheque já cadastrado para esse banco e agência.");
    EXPECT_THROW(c.Post(), db::EAbort);
    // The refusal came from the user's own answer, so the abort adds no message.
    EXPECT_EQ(tela->Messages().size(), 0);
    c.Cancel();
    novo();
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja continuar?");
    c.Post();
    // The highest sequence stored for this cheque is 4, hence 5; the other key values stay equal.
    EXPECT_EQ(c.FieldByName("CHSEQUENCIA").AsInteger(), 5);
    Confirma();
    EXPECT_EQ(Valor("select count(*) from ARQCHE01").toInt(), 2);
    EXPECT_EQ(Valor("select OBSERVACAO from ARQLOG where ACAO = 'Alterou Cheque '").toString(), "Bco/Ag/Ch001/0123/000456");
    F().CarregaCheque("001", "0123", "000456", 5);
    // After a reload no assignment has run, so NOME must also be filled by the load itself.
    EXPECT_EQ(c.FieldByName("NOME").AsString(), "Emitente");
    // the kind of entry, both ways; a situation outside the list shows nothing
    c.Edit();
    // Typed text becomes a code, and text outside the known list falls back to O.
    for (const auto& [texto, codigo] : {std::pair{"Descontado", "E"}, std::pair{"Outros", "O"}, std::pair{"Qualquer", "O"}}) {
        c.FieldByName("TIPO_LANCAMENTO").SetText(texto);
        EXPECT_EQ(c.FieldByName("TIPO_LANCAMENTO").AsString(), codigo) << texto;
    }
    c.FieldByName("CHSITUACAO").SetAsString("X");
    EXPECT_EQ(c.FieldByName("CHSITUACAO").DisplayText(), "");
    c.Cancel();
}

// Each round fills the five required values and then empties one, so the message can be traced to
// that field alone.
TEST_F(Cadastros, ChequeSemDadosObrigatoriosRecusado)
{
    db::Query& c = F().quCheque;
    F().CarregaCheque("", "", "", 0);
    struct Caso {
        const char* vazio;
        const char* mensagem;
    };
    for (const Caso& k : {Caso{"VALOR", "Valor do Cheque não informado."}, Caso{"NUMERO_BANCO", "Nº Banco do Cheque não informado."},
                          Caso{"AGENCIA", "Agência do Cheque não informada."}, Caso{"NUMERO_CHEQUE", "Nº Cheque não informado."},
                          Caso{"CONTA_CORRENTE", "Nº Conta corrente não informado."}}) {
        c.Append();
        for (const char* campo : {"NUMERO_BANCO", "AGENCIA", "NUMERO_CHEQUE", "CONTA_CORRENTE"})
            c.FieldByName(campo).SetAsString("1");
        c.FieldByName("VALOR").SetAsFloat(10);
        // This has to come after the assignments, or they would fill the field again.
        c.FieldByName(k.vazio).Clear();
        EXPECT_THROW(c.Post(), db::EAbort);
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(k.mensagem));
        c.Cancel();
    }
}

// Covers typed text to number, number to shown text, and the copy of a payment type under a new
// code.
TEST_F(Cadastros, TipoDePagamentoTextosECopia)
{
    db::Query& t = F().quTipoPagamento;
    Executa("insert into AUGC72ID (IDCODIGO, IDID, IDTEXTO, IDDIAS, TAXA, SIGLA) values (5, 'P', 'Cartão', 30, 2.5, 'CT')");
    // Code 12 tells the numbering rules apart: a copy of 5 numbered from its source would be 6,
    // from the highest code it is 13.
    Executa("insert into AUGC72ID (IDCODIGO, IDID, IDTEXTO, IDDIAS) values (12, 'P', 'Outro', 0)");
    t.Open();
    t.Append();
    EXPECT_EQ(t.FieldByName("IDATIVO").AsString(), "S");
    EXPECT_EQ(t.FieldByName("IDATIVO").DisplayText(), "Sim");
    // The number is taken from the text in front of the dash; "Boleto" has none and gives 0.
    for (const auto& [texto, numero] : {std::pair{"9 - Devolução", 9}, std::pair{"Boleto", 0}}) {
        t.FieldByName("IDTIPOPAG").SetText(QString::fromUtf8(texto));
        EXPECT_EQ(t.FieldByName("IDTIPOPAG").AsInteger(), numero) << texto;
    }
    t.FieldByName("IDTIPOPAG").SetAsInteger(10);
    EXPECT_EQ(t.FieldByName("IDTIPOPAG").DisplayText(), "10");
    t.FieldByName("DIASEMANAREEMBOLSO").SetAsString("2");
    EXPECT_EQ(t.FieldByName("DIASEMANAREEMBOLSO").DisplayText(), "2 - Segunda - Feira");
    t.Cancel();
    EXPECT_EQ(F().DuplicaCadastroTipoPagamento(5), 13);
    Confirma();
    // Joining with || yields null if one part is null, so a column the copy left out would empty
    // the whole string. The cast fixes the rate at two decimals, 2.50.
    EXPECT_EQ(Valor("select IDTEXTO || '|' || IDDIAS || '|' || SIGLA || '|' || cast(TAXA as numeric(5,2)) from AUGC72ID "
                    "where IDCODIGO = 13").toString(),
              QString::fromUtf8("Cartão|30|CT|2.50"));
    EXPECT_THROW(F().DuplicaCadastroTipoPagamento(0), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Aviso: operação abortada.\rCódigo do Tipo de Pagamento é inválido!"));
    // Two seeded rows plus one copy: the call with code 0 inserted nothing.
    EXPECT_EQ(Valor("select count(*) from AUGC72ID").toInt(), 3);
}

// A cost centre needs a description and a free code. Its type shows a built-in text or one
// registered in AUGC72ID, and a card brand receives its code on Append.
TEST_F(Cadastros, CentroDeCustoEBandeira)
{
    Executa("insert into AUGC72ID (IDCODIGO, IDID, IDCARACTER, IDTEXTO, IDDIAS) values (1, 'I', 'X', 'Obra Externa', 0)");
    Executa("insert into AUGC19CC (CCCODIGO, CCDESCRICAO) values (1, 'Administração')");
    db::Query& cc = F().quCCusto;
    cc.Open();
    cc.Append();
    EXPECT_DOUBLE_EQ(cc.FieldByName("CCVALORMAXIMO").AsFloat(), 0);
    cc.FieldByName("CCCODIGO").SetAsInteger(2);
    EXPECT_THROW(cc.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Descrição não informada. Gravação abortada"));
    // X gets its text from the AUGC72ID row inserted above, C from the built-in list, and Z is in
    // neither and shows nothing.
    for (const auto& [tipo, texto] : {std::pair{"X", "Obra Externa"}, std::pair{"C", "C - Centro de Custo"}, std::pair{"Z", ""}}) {
        cc.FieldByName("CCTIPO").SetAsString(tipo);
        EXPECT_EQ(cc.FieldByName("CCTIPO").DisplayText(), QString::fromUtf8(texto)) << tipo;
    }
    cc.FieldByName("CCCODIGO").SetAsInteger(1);
    cc.FieldByName("CCDESCRICAO").SetAsString("Repetido");
    EXPECT_THROW(cc.Post(), db::EAbort);
    // The refused row is still pending, so changing the taken code 1 to 2 is enough to post it.
    cc.FieldByName("CCCODIGO").SetAsInteger(2);
    cc.Post();
    Confirma();
    EXPECT_EQ(Valor("select OBSERVACAO from ARQLOG where ACAO = 'Alterou Centro de Custo 2'").toString(),
              QString::fromUtf8("Descrição :Repetido"));

    Executa("insert into ACRC50BA (BACODIGO, BANOME) values (3, 'Bandeira')");
    db::Query& b = F().quBandeira;
    b.Open();
    b.Append();
    // Highest brand code 3 plus 1, already set before the name is typed.
    EXPECT_EQ(b.FieldByName("BACODIGO").AsInteger(), 4);
    b.FieldByName("BANOME").SetAsString("Nova");
    b.Post();
    Confirma();
    EXPECT_EQ(Valor("select BANOME from ACRC50BA where BACODIGO = 4").toString(), "Nova");
}

} // namespace
